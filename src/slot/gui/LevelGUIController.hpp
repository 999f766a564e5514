#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Template.hpp"
#include "engine/ui/Label.hpp"
#include "toolkit/sliders/PSlider.hpp"

namespace palq::slot {

/// Shows the wallet's level and the progress towards the next, and offers the reward of each level gained until the
/// player has answered it, in this run or a later one.
class LevelGUIController : public Component {
public:
    /// Set by the scene; each may be left out.
    Ref<ui::Label> LevelNumberText;
    Ref<toolkit::PSlider> progressSlider;
    /// A message window: its caption gets the reward and its message the new level.
    Template LevelUpCongratulationTemplate;
    std::string levelNumberPrefix;
    /// The highest level whose reward the player has taken or turned down.
    std::string saveAnsweredLevelKey = "vt_slot_level_rewarded";

    void RefreshLevel();
    void ChangeLevelHandler(int newLevel, std::int64_t reward, bool useLevelReward);
    void ChangeLevelProgressHandler(float progress);
    void ShowLevelRewardPopUp(int newLevel, std::int64_t reward) const;

private:
    static constexpr float kProgressSeconds = 0.3f;

    void OnStart() override;
    void OnDestroy() override;
    Routine Connect();
    /// Offers what was gained and not answered: unseen, in a scene that had no display, or left open by a game that
    /// ended.
    void OfferMissedLevels() const;
    void ShowProgress(float shown);

    int levelTweenId = 0;
    float levelxp = 0;
    float oldLevelxp = 0;
};

} // namespace palq::slot
