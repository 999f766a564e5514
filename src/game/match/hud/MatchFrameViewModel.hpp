#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/core/level/TutorialInfoData.hpp"
#include "wheel/ItemKinds.hpp"

namespace palq {

namespace ui {
class Anchor;
class Button;
class Grid;
class Image;
class Label;
} // namespace ui

class ApplicationSettings;
class Board;
class BoolVariable;
class CombineBreadPanel;
class DevelopmentSetting;
class GameEvent;
class GameModel;
class GameSettings;
class GoalItem;
class HunterTargetItem;
class MatchFrameView;
class MatchModel;
class MissionKindSpriteSettings;
class SceneObjectEvent;

/// The screen that lies over the board. It shows what the match controller and the goal model have decided, and turns
/// the presses of its buttons into commands for them.
class MatchFrameViewModel : public Component {
public:
    static constexpr int kPowerItems = static_cast<int>(PowerItemType::Max);
    /// Lies over the HUD's widgets, and under those of the selected power item.
    static constexpr int kBlockerDepth = 1000;
    /// The place of its words in the AnimationText of PF_TextShuffling.
    static constexpr int kShufflingText = 6;

    using PowerItemObjects = std::array<Ref<SceneObject>, kPowerItems>;

    static inline Ref<MatchFrameViewModel> Instance;

    // Set by the scene.
    Ref<MissionKindSpriteSettings> SpriteSettings;
    Ref<BoolVariable> Visibility;
    Ref<GameEvent> StartCommand;
    Ref<GameEvent> EndCommand;
    /// Carries the button that was pressed.
    Ref<SceneObjectEvent> MenuCommand;
    Ref<GameEvent> ResizeCommand;
    Ref<GameEvent> DisableUnlockItemEffectCommand;
    Color MoveWarningColor{1, 0, 0, 1};
    /// The gauge is centred on the parent of the star marks.
    float GaugeWidth = 202;
    Ref<palq::GameSettings> GameSettings;
    Ref<DevelopmentSetting> Development;
    /// The parent of every effect and flying sprite.
    Ref<MatchFrameView> View;
    Ref<palq::ApplicationSettings> ApplicationSettings;
    Ref<SceneObject> ThreeMatch_Obj;
    Ref<ui::Anchor> BOTTOM_UI;
    Ref<SceneObject> Top_Point;
    Ref<SceneObject> Bottom_Point;
    /// The parent of the low-moves warning.
    Ref<SceneObject> RightUI;
    Ref<ui::Label> LevelText;
    Ref<ui::Label> LevelNumber;
    Ref<ui::Label> MoveLabel;
    std::vector<Ref<GoalItem>> m_ListGoalItem;
    std::vector<Ref<HunterTargetItem>> m_ListHunterTargetItem;
    Ref<ui::Label> m_ScoreMission;
    Ref<SceneObject> m_ScoreClearCheck;
    Ref<SceneObject> Score1_trm;
    Ref<SceneObject> Score2_trm;
    Ref<SceneObject> Score3_trm;
    Ref<SceneObject> Star1;
    Ref<SceneObject> Star2;
    Ref<SceneObject> Star3;
    Ref<ui::Image> ScoreGauge;
    Ref<ui::Label> ScoreLabel;
    std::array<Ref<ui::Label>, kPowerItems> List_CashItemLabel;
    PowerItemObjects List_CashItemPlus;
    PowerItemObjects List_CashItemLock;
    PowerItemObjects List_CashItemUnLockEffect;
    Ref<SceneObject> UI_Block;
    Ref<SceneObject> UI_JellyFoxText;
    Template PF_GetMissionItem;
    Template PF_ApplyMissionEffect;
    Template PF_TextShuffling;
    Template PF_TextBonus;
    Template PF_GetStarEffect;
    Template PF_MoveWarning;
    Template PF_Cash_Hammer;
    Template PF_Cash_Bomb;
    Template PF_Cash_Thunder;
    Template PF_ShakePiece;
    Template PF_CombineBreadOverlay;
    std::vector<TutorialTarget> List_Tutorial_Target;
    Ref<SceneObject> BonusSkipButton;
    Ref<ui::Grid> MissionListGrid;
    /// A row of goals that would be wider is scaled down to this.
    float MissionListWidth = 440;
    Ref<ui::Button> OptionButton;
    std::vector<Ref<SceneObject>> DangerLevelObject;
    float speed = 4;
    Vec2 BottomUIShowPosition{};
    Vec2 BottomUIHidePosition{};
    /// The player has put a power item on a cell.
    CallbackList<> OnCashItemUsed;

    Ref<palq::GameModel> GameModel;
    Ref<palq::MatchModel> MatchModel;
    /// The power item's button that was pressed last.
    Ref<SceneObject> SelectCashItemObject;
    PowerItemType SelectPowerItemType = PowerItemType::None;
    /// The power items used in this match.
    std::array<int, kPowerItems> CashUseCnt{};
    /// Whether a star that is lit sparkles.
    bool StarGaugeSetting = false;

    // Level, moves and score (MatchFrameViewModel.cpp)

    void UI_Init();
    /// The number changes at the end of its punch, as does the score's.
    void MoveLimitSetting(int cnt);
    void MoveWarning();
    void ScoreUIInit();
    void ScoreUpdate(int score, bool init);
    /// Knows the buttons by name.
    void OnButtonClick(Ref<SceneObject> obj);
    void ToggleBottomUI(bool enable);
    // Moments that the HUD is told of, and does not mark.
    void StartUI_Animation(int /*anim*/) {}
    void ComboText(int /*combo*/) {}
    void MoveWarning_Sound() {}

    // Goals (MatchFrameGoals.cpp). A flight starts over `target`, the slower the later its `sequence` in a wave, and
    // calls `action` when it has arrived. The caller starts and owns these routines.

    void MissionInit(const std::vector<MissionInfo>& listInfo, bool isScoreMission);
    void MissionUpdate(int index, const MissionInfo& info);
    Routine GetMissionItemAnim(Ref<SceneObject> target, int index, MissionKind kind, int sequence, bool scale,
                               Callback<> action);
    Routine GetMissionItemAnim2(Ref<SceneObject> target, int index, MissionKind kind, int sequence, bool scale,
                                Callback<> action);
    Routine GetMissionItemAnim_Hunter(Ref<SceneObject> target, int index, MissionKind kind, int sequence, bool scale,
                                      Callback<> action);
    /// `steletype` is the number of a SteleType.
    Routine GetMissionItemAnim_Relic(Ref<SceneObject> target, int index, MissionKind kind, int sequence, bool scale,
                                     int steletype, Callback<> action);
    Routine GetMissionItemAnim_RelicB(Ref<SceneObject> target, int index, MissionKind kind, int sequence, bool scale,
                                      int steletype, Callback<> action);

    // Power items (MatchFramePowerItems.cpp)

    /// None deselects.
    void CashItemSelect(PowerItemType cItemType);
    void CashItemUpdate(int index);
    /// Spends the selected item at once, and uses it on the cell.
    void CashItemUse(Ref<Board> board);
    Routine C0_CashItemUse(Ref<Board> board, PowerItemType cItemType);
    void CashItemUseApply();
    Routine Co_Hammer_Scene(Ref<Board> board, Callback<> ability);
    Routine Co_Bomb_Scene(Ref<Board> board, Callback<> ability);
    Routine Co_Thunder_Scene(Ref<Board> board, Callback<> ability);
    void setDisableCashItemUnlockEffect();
    void ToggleUIBlock(bool enable);
    void JellyFox_Select(bool selected);

    // The bonus phase and other moments (MatchFrameEffects.cpp)

    /// Also locks the power items and the pause button until the next level.
    void setEnableSkipButton(float delayTime);
    void UpdateSkipButton();
    void SetDisableSkipButton();
    void BonusTime();
    void ShufflingText();
    Routine Co_BonusTimeEffect(Ref<Board> board);
    /// The show runs on after the routine, and ends with `complete`.
    Routine PlayCombineBreadScene(std::vector<Ref<CombineBreadPanel>> combineBreads, Callback<> complete);
    /// For developers: bursts the whole board.
    void setCheatClearClick();

private:
    void OnCreate() override;
    void OnStart() override;

    void Enter();
    void Exit();
    void Resize();
    void UpdateBanner() const;
    void ShowLevelNumber() const;
    void LightStar(SceneObject& star);
    void PressPause() const;
    void StopShows();
    Routine CountDownToSkipButton();

    /// An instance from the pool, under the view.
    SceneObject& Take(const Template& source) const;
    /// The same, over a place of the board.
    SceneObject& TakeOver(const Template& source, Vec3 boardPosition) const;
    SceneObject& Sparkle(const Template& source, Vec3 position) const;

    SceneObject& TakeFlyer(std::string_view sprite, std::optional<float> size, const SceneObject& target) const;
    SceneObject& TakeRelicFlyer(MissionKind kind, int steletype, const SceneObject& target) const;
    Vec3 GoalPosition(int index) const;
    Ref<HunterTargetItem> PickHunterTarget() const;

    void ResetPowerItems();
    void Deselect();
    void PressPowerItem(SceneObject& button, PowerItemType item);
    void OfferPowerItem(PowerItemType item) const;
    void NoteFirstUse(int index);
    /// Lifts that button over the blocker, and lowers the one that was there.
    void RaiseButton(Ref<SceneObject> button);
    void RunPowerItem(Ref<Board> board, PowerItemType item);
    int& PowerItemCount(int index) const;

    float star1_Pos_x = 0;
    float star3_Pos_x = 0;
    Color startMoveLabelColor;
    float Start1_Score_Percent = 0;
    float Start2_Score_Percent = 0;
    float Start3_Gauge_Percent = 0;
    float showSkipButtonTime = 0.1f;
    float curSkipButtonTime = 0;
    bool isSkipButton = false;
    RoutineHandle skipCountdown;
    Ref<SceneObject> raisedButton;
};

} // namespace palq
