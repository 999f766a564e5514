#pragma once

#include <vector>

#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class Animator;
class BoolVariable;
class GameEvent;
class IntegerVariable;
class MissionMenuView;
struct LevelData;

namespace ui {
class Label;
}

/// Opens when a level starts: it shows the goals and the boosters, and ends with Play or close.
class GamePreparePopup : public BasePopup {
public:
    /// The animator's parameter that starts the closing clip, whose end calls EndClose.
    static constexpr const char* kClose = "Close";

    // Set by the scene. The lists of the boosters are by BoostItemType.
    Ref<IntegerVariable> Level;
    Ref<IntegerVariable> Difficult;
    Ref<BoolVariable> BoostItemLock;
    std::vector<Ref<IntegerVariable>> BoostItemCounts;
    std::vector<Ref<BoolVariable>> BoostItemsSelected;
    std::vector<Ref<SceneObject>> BoostItemSelectObjects;
    std::vector<Ref<SceneObject>> BoostItemSelectedObjects;
    std::vector<Ref<SceneObject>> BoostItemEmptyObjects;
    std::vector<Ref<SceneObject>> BoostItemLockObjects;
    /// What the slots' buttons raise.
    std::vector<Ref<GameEvent>> BoostItemSelectEvents;
    std::vector<Ref<GameEvent>> BoostItemEmptyEvents;
    /// By DifficultLevel.
    std::vector<Ref<SceneObject>> DifficultBackgrounds;
    /// Raised once the popup has closed.
    Ref<GameEvent> PlayEvent;
    Ref<GameEvent> ExitEvent;
    Ref<ui::Label> title;
    Ref<ui::Label> LevelLabel;
    Ref<ui::Label> missiontxt;
    Ref<SceneObject> DifficultSprite;
    Ref<ui::Label> missionscore;
    /// For one goal, for two, and so on.
    std::vector<Ref<MissionMenuView>> missionmenu;

    void Init() override;
    /// Needs no active popup.
    void MissioninfoSetting(const LevelData& levelData);
    void UpdateView();
    bool IsSelected(int index) const;

    void Click_MissionPop();
    void BackButtonClick() override;
    void StartClose();
    void EndClose();

private:
    void OnCreate() override;

    void UpdateBoostItems();
    void UpdateLevel();
    void UpdateDifficult();
    void CloseAndThen(Callback<int> afterClosing);
    void RaisePlayEvent(int slot);
    void RaiseExitEvent(int slot);

    Ref<Animator> ani;
    bool inputEnable = true;
};

} // namespace palq
