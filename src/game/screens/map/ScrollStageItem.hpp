#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/screens/map/ScrollLevelData.hpp"

namespace palq {

class GoldBoxItem;

/// A stage's button on the world map. It draws the record that it is bound to, and follows that record's changes.
class ScrollStageItem : public Component {
public:
    static constexpr int kStars = 3;

    // Set by the scene.
    /// Holds the map's marker while this is the playable stage.
    Ref<SceneObject> BGRoot;
    /// The highlight that blinks on the current stage.
    Ref<SceneObject> VisibleBG;
    Ref<ui::Image> StageBG;
    Ref<ui::Image> StageTypeSprite;
    Ref<ui::Image> StageDifficultSprite;
    Ref<ui::Label> stageNumberLabel;
    std::array<Ref<ui::Image>, kStars> star;
    /// The stars' sockets.
    std::array<Ref<ui::Image>, kStars> StarBG;
    /// StageBG's sprite when playable, completed and inaccessible.
    std::vector<std::string> SpriteNames;
    float visibleTime = 0.75f;

    CallbackList<const ScrollLevelData&> OnStageSeleceted;

    /// Null until it is first bound.
    const std::shared_ptr<ScrollLevelData>& Data() const { return data; }
    int StageIndex() const { return data->LevelIndex(); }
    int NeedStar() const { return data->NeedStar(); }
    /// The stars that are shown.
    int acquiredStar() const { return shownStars; }

    void Initialize(std::shared_ptr<ScrollLevelData> record);
    void Reset(std::shared_ptr<ScrollLevelData> record) { Initialize(std::move(record)); }
    void OnStageDataUpdated(ChangeFlag flags, bool isQuietly);
    /// The button's tap.
    void StageSelect();

    void PlaySelectVisible();
    void StopSelectVisible() const;

    void StageBGSetting(StageClearState clearState) const;
    /// These two hide the icon when the name is empty.
    void StageTypeSetting(const std::string& iconName) const;
    void StageDifficultSetting(const std::string& iconName) const;
    void StageNumberSetting(int levelIndex) const;
    void StageStarSetting(StageClearState clearState, int cnt);
    void GoldBoxSetting(bool hasGoldBox);
    /// Opens the stage's gold box, if it has one.
    void GoldBoxSetting() const;
    void DirachiveStarSetting(int cnt);
    /// Adds stars one by one up to that count, while the menus take no taps.
    Routine AquiredStarSetting(int cnt);
    Routine StarDisplay();

private:
    void ShowStars(int from, int to) const;
    Routine Blink(bool resumed);

    std::shared_ptr<ScrollLevelData> data;
    int shownStars = 0;
    int m_nowStar = 0;
    Ref<GoldBoxItem> closeGoldboxInstance;
    Ref<ui::Image> openGoldboxInstance;
    RoutineHandle visibleRoutine;
    bool hasBlinked = false;
};

} // namespace palq
