#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace palq {

class GoldBoxItem;

/// A stage's button for a map that is laid out by hand: it has no record, and its scene tells it what to show.
class StageItem : public Component {
public:
    Ref<ui::Image> BG;
    Ref<ui::Label> stageNumberLabel;
    /// The level's number less one.
    int m_stageNumber = 0;
    int m_NeedStar = 0;
    std::vector<Ref<ui::Image>> star;
    std::vector<Ref<ui::Image>> starbg;
    Template closeGoldBox;
    Template openGoldBox;

    int StageNumber() const { return m_stageNumber; }
    int NeedStar() const { return m_NeedStar; }
    int acquiredStar() const { return m_MaxStar; }

    void GoldBoxSetting();
    void ChangeGoldBox() const;
    void BGSetting(const std::string& iconName, bool /*graychk*/) const { BG->SetSpriteName(iconName); }
    void StageNumberSetting() const { stageNumberLabel->Text = std::to_string(m_stageNumber + 1); }
    void stagestarsetting(int cnt);
    void DirachiveStarSetting(int cnt);

private:
    void ShowStars(int count) const;

    int m_MaxStar = 0;
    int m_nowStar = 0;
    Ref<GoldBoxItem> cgoldbox;
    Ref<ui::Image> ogoldbox;
};

/// These two only mark objects of the map.
class WorldMap_UI : public Component {};
class ColliderFix : public Component {};

} // namespace palq
