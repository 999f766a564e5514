#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Tween.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "game/match/rules/MatchDefines.hpp"
#include "game/match/rules/MatchEvents.hpp"
#include "game/match/rules/MatchState.hpp"
#include "wheel/ItemKinds.hpp"

namespace palq {

class ApplicationSettings;
class BaseTurn;
class Board;
class Border;
class ConveyerBeltPanel;
class DevelopmentSetting;
class GameEvent;
class GameModel;
class GameSettings;
class Item;
class ItemModel;
class MatchFrameViewModel;
class StringVariable;
struct LevelData;
enum class DROP_DIR;
enum class ItemType;
enum class SQR_DIR;
enum class StepType;

/// A routine that a skip of the bonus phase must be able to stop.
struct RoutineContainer {
    std::string Name;
    RoutineHandle Routine;
};

/// The match controller: it owns the grid of cells, the state of the match and the current turn step.
class MatchModel : public Component {
public:
    using Boards = std::vector<Ref<Board>>;
    using BoostItems = std::map<BoostItemType, int>;

    static inline Ref<MatchModel> Instance;
    /// Called once for each valid move.
    static inline Static<CallbackList<>> SwitchingApply;

    // Set by the scene.
    Ref<StringVariable> State;
    Ref<GameEvent> StartEvent;
    Ref<GameEvent> EndEvent;
    Ref<GameEvent> ChangeStateEvent;
    BoostItemEvent BoostItemStartEvent;
    Ref<GameEvent> OnStartStageEvent;
    Ref<GameEvent> OnStartBonusTime;
    Ref<GameEvent> OnStartBonusBrustItems;
    palq::ScoreTextEvent ScoreTextEvent;
    Ref<palq::ApplicationSettings> ApplicationSettings;
    Ref<GameSettings> Game;
    Ref<DevelopmentSetting> Development;
    Ref<palq::MatchFrameViewModel> MatchFrameViewModel;
    bool ZommInOut = true;
    /// Whether a player who keeps failing gets help (danger mode).
    bool ExtremeLevel = true;
    float HintScale = 1.2f;
    Ref<SceneObject> GameField;
    Ref<palq::Border> Border;
    Ref<SceneObject> GameTouchBlock;
    Template TileTemplate;
    Ref<GameEvent> OnStartDangerModerateLevel;
    Ref<GameEvent> OnStartDangerHighLevel;
    Ref<GameEvent> OnStartDangerExtremeLevel;
    float DefaultMarginY = 3;
    float DefaultMarginX = 0;
    /// The camera never comes nearer than it must to show this many cells.
    float LimitScaleMatchX = 7;
    float FieldOffset = 2;

    // Set before StartGame.
    std::string CurrentSetName;
    int SelectLevel = 0;

    Ref<palq::GameModel> GameModel;
    Ref<palq::ItemModel> ItemModel;
    Boards ListBoard;
    /// The downstream ends of the gravity paths, where each refill pass starts.
    Boards ListDropStart;
    /// The cells that nothing feeds.
    Boards ListDropHead;
    std::map<palq::StepType, Ref<BaseTurn>> DicStep;
    palq::StepType StepType{};
    Ref<BaseTurn> Turn;
    palq::MatchState MatchState = MatchState::Playing;
    palq::TouchState TouchState = TouchState::Switching;
    /// The level being played; its `limit_Move` counts the moves left.
    std::shared_ptr<palq::LevelData> LevelData;
    std::vector<ColorType> AppearColor;
    std::map<ColorType, float> AppearColorProbability;
    /// The chance, in tenths, that a draw includes the last appearing colour; 0 means always.
    int DangerModeColorProb = 0;
    int ComboCount = 1;
    int ComboCountForBonusTime = 1;
    bool BonusTime10ComboAddBlock = false;
    bool BonusTime20ComboAddBlock = false;
    /// An ability is converting pieces, and the Matching step waits for it.
    bool SpecialEffect = false;
    FailureType Failure = FailureType::None;
    int FailureCount = 0;
    int StarCount = 0;
    int GameScore = 0;
    int TopEmptyCount = 0;
    int BottomEmptyCount = 0;
    int EmptyXCount = 0;
    int EmptyYCount = 0;
    std::vector<glm::ivec2> Showboards;
    /// The bonus pieces that are being created.
    int CreateCnt = 0;
    bool m_IsFocus = false;
    std::vector<Ref<Item>> List_FocusItem;
    bool m_HintOffer = false;
    std::vector<Ref<Item>> List_HintItem;
    bool IsShowComboText = false;
    int LastContinueType = 0;

    // States and steps (MatchModel.cpp, MatchOutcome.cpp)

    static void Init();
    /// Also ends a tutorial that is waiting for a move.
    static void InitWithTutorial();

    /// Empty outside the grid.
    Ref<Board> GetBoard(int x, int y) const;
    void SetStep(palq::StepType step);
    /// Sets the step once this frame has been drawn.
    Routine SetStepAsync(palq::StepType step);
    void SetMatchState(palq::MatchState state);

    void StartGame(palq::LevelData levelData);
    void TransitBoostTimeState();
    void TransitPlayingState();
    void ContinueGame();
    void EndGame();

    void SetBoostItem(BoostItemType type, int count) { boostItems[type] = count; }
    const BoostItems& GetAppliedBoostItem() const { return boostItems; }
    void ResetBoostItems();

    void ToggleBlockTouch(bool enabled);
    void SetTouchState(palq::TouchState state) { TouchState = state; }

    RoutineHandle AddRoutine(std::string name, RoutineHandle routine);
    void StopRoutines();
    bool HasRoutine(std::string_view name) const;

    // Level set-up (MatchSetUp.cpp, MatchColors.cpp, MatchLayout.cpp)

    void StageSetting(const palq::LevelData& levelData);
    void ExtremeLevelSetting();
    void BoardSetting(const std::shared_ptr<palq::LevelData>& levelData);
    void PanelSetting(const palq::LevelData& levelData);
    void ItemSetting(const std::shared_ptr<palq::LevelData>& levelData);
    void ObjectPool_ItemInit();
    bool isFailedStage() const;

    void ResetProbability();
    void ResetAppearColorProbability();
    void AddAppearColor();

    void BoardPositionSetting();
    void ZommInOutField();
    void ResetZommInOutField();
    /// Slides the board in from the right.
    void AnimateField();

    // Gravity paths (MatchGravity.cpp)

    /// The ends of the paths that lead on from `cell`. A path that comes back to `stopBoard` ends there.
    static Boards FindListDropBoards(Board& cell, Board& stopBoard);
    static bool IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir);
    /// Fills ListDropStart for a board on which everything falls straight down.
    void DropStartSetting();
    void ShowGravity();

    // Swaps, scores and combos (MatchSwap.cpp)

    /// Does nothing while another swap runs.
    void Switching(Item& A, Item& B);
    /// While it is, the board takes no touch.
    bool IsSwitching() const { return swapping.IsRunning(); }
    /// The board rests for the player's move. A match that is won or lost waits for none, though its board may rest in
    /// the Wait step: once the bonus phase is skipped, or when the console ends the match.
    bool WaitsForMove() const;
    /// It waits for a move and nothing on it swaps, bursts or falls: a piece that the player drags now is swapped.
    bool TakesTouch() const;
    void MatchBrust(const Boards& boards);
    void ShowScoreText(int score, Ref<Board> board, ColorType color);
    void ComboPlus(bool sound);
    void ComboText();

    // Finding cells (MatchQueries.cpp)

    /// The cells that let their piece burst, and whose piece is a T.
    template <class T>
    Boards GetItemBoards() const {
        return BoardsWithItem(&IsA<T>);
    }
    /// A random cell with a plain piece; empty when there is none.
    Ref<Board> GetNormalItemBoard() const;
    /// Up to `cnt` random cells whose plain pieces are at rest.
    Boards GetNormalItemBoards(int cnt) const;
    /// The first cell with a special piece that is ready to burst.
    Ref<Board> GetSpecialItem() const;
    Boards GetBoardByStep(int level) const;
    static Ref<ConveyerBeltPanel> GetNextCoveyerBelt(const ConveyerBeltPanel& panel);
    /// Whether every cell of the column holds a piece.
    bool CheckDropEnd(int x) const;

    // Moves, hints and shuffles (MatchMoves.cpp, MatchHints.cpp)

    /// True when no move is left.
    bool ShufflingCheck() const;
    static Boards GetCanSwitching(Board& bd);
    /// Whether a piece of that colour, coming into `bd` from the side `exception`, would complete a run.
    static bool IsPossibleMatch(const Ref<Board>& bd, ColorType color, SQR_DIR exception);
    static bool IsPossibleCombin(const Ref<Board>& a, const Ref<Board>& b);
    /// The cells of that run. The list is reused by the next call, as is that of GetHintBoard.
    const Boards& GetPossibleMatch(const Ref<Board>& bd, ColorType color, SQR_DIR exception);
    const Boards& GetHintBoard();
    void Shuffling();
    void start_Shuffling();

    void HintOffer();
    void HintInit();
    void FocusShow();
    void FocusInit();
    template <class T>
    bool FocusContainsItem() const {
        return FocusContains(&IsA<T>);
    }

    // The bonus phase and gifts (MatchBonus.cpp, MatchGifts.cpp)

    void BonusTime();
    void SkipBonusTime();
    void ChangeBonusTimeSkipState();
    /// Bursts every special piece in turn, those that the cascades make too.
    Routine Co_AllBrustSpecialPiece(float stepDelay);
    Routine CreateBonusItem(Ref<Board> board);
    Routine Co_CreateSpecialItem(Ref<Board> board, ItemType type, ColorType color);
    void Continue_BonusItem(ItemType bonusItem, Callback<> complete);
    /// `complete` is told where the pieces will appear, `delay` seconds before the first does.
    void AD_BonusItem(Callback<std::vector<Vec3>> complete, float delay, std::vector<ItemType> types,
                      std::vector<ColorType> colors);

private:
    using ItemTest = bool (*)(const Item*);

    template <class T>
    static bool IsA(const Item* item) {
        return dynamic_cast<const T*>(item) != nullptr;
    }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    template <class Step>
    Step& AddStep(palq::StepType type);
    void StepInit();
    void VariableInit();
    void BoardCreate();
    void StopMatchWork();
    void StopCellWork();
    static void MissionPopupSetting(const palq::LevelData& levelData);
    void EnterState(palq::MatchState state);

    void EnterGameClear();
    void EnterGameFail();
    void UpdateMatchClearStat();
    void UpdateMatchFailureStat();
    void UpdateMatchGiveUpStat();

    int ExtremeFailureCount() const;
    void GiveDangerHelp(DangerLevel level, int fails);
    void HoldBackColor(int chance);
    void ConveyerBeltAddSetting();
    Routine RegenMatches(std::shared_ptr<palq::LevelData> levelData);
    void GenerateNewItems(const palq::LevelData& levelData);
    bool MatchsCheckAndChange(const palq::LevelData& levelData);
    float BannerOffset() const;

    void GravityPathSetting();
    void GetBoardDropStartSetting();
    void GetGravitySetting();

    Routine Routine_Switching(Ref<Item> A, Ref<Item> B);
    Routine Routine_Combining(Ref<Item> A, Ref<Item> B);
    void SpendMove();

    Boards BoardsWithItem(ItemTest test) const;

    Routine Co_Shuffling();
    bool RecolorUntilPlayable();
    void ScalePlainItems(float scale, float seconds);
    void FailByShuffling();
    Routine Co_StopHint();
    Routine Co_StopFocus();
    bool FocusContains(ItemTest test) const;

    Routine Co_BonusTime();
    Routine Co_SkipBonusTime();
    RoutineHandle StartSweep();
    bool StartBonusItem();
    float PredictBonusScore(int bonusItems) const;
    Routine Co_Continue_BonusItem(ItemType bonusItem, Callback<> complete);
    Routine Co_AD_BonusItem(Callback<std::vector<Vec3>> complete, float delay, std::vector<ItemType> types,
                            std::vector<ColorType> colors);
    Ref<Board> PickAdBonusBoard(const Boards& taken) const;

    float screenHeight = 0;
    BoostItems boostItems;
    int remainMoveCount = 0;
    int bonusTimeStartScore = 0;
    std::vector<RoutineContainer> routines;
    RoutineHandle swapping;
    std::vector<Tween> hintPulses;
    std::vector<Tween> focusPulses;
    Boards bds;
    Boards li_board_x;
    Boards li_board_y;
};

} // namespace palq
