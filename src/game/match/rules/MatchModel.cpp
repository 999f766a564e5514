/*
 * Runs a match as two nested state machines: MatchState is the phase, and StepType the turn within
 * it. SetMatchState enters a phase, many of which start a step through SetStep or its delayed
 * form, and OnFrame drives the current Turn from then on. OnStart creates the turns and cells and
 * must have run before StartGame, which stops the work of the previous match, resets the shared
 * state and builds the new level in a fixed order. EndGame stops the work again, enters the
 * closing phase and drops the listeners.
 */
#include "game/match/rules/MatchModel.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Screen.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ItemModel.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/layers/CombineBreadPanel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/match/turns/BearSpawnTurn.hpp"
#include "game/match/turns/BombTurns.hpp"
#include "game/match/turns/BoostTurn.hpp"
#include "game/match/turns/ColorTurns.hpp"
#include "game/match/turns/ConveyerBeltTurn.hpp"
#include "game/match/turns/IceCreamTurn.hpp"
#include "game/match/turns/JumpTurns.hpp"
#include "game/match/turns/MatchingTurn.hpp"
#include "game/match/turns/OutcomeTurns.hpp"
#include "game/match/turns/WaitTurn.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"
#include "game/screens/match/GamePreparePopup.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

/// Ends whatever a component had set going.
void Halt(Component& component) {
    component.StopAllRoutines();
    component.CancelAllCalls();
    Tween::KillAll(component);
}

} // namespace

void MatchModel::Init() {
    SwitchingApply->Clear();
    Log::Debug("MatchManager static variables reset");
}

void MatchModel::InitWithTutorial() {
    SwitchingApply->Clear();
    TutorialViewModel::Instance->EndCommand->Raise();
}

void MatchModel::OnCreate() {
    Instance = this;
    screenHeight = Screen::Size().y;
    ToggleBlockTouch(false);
}

template <class Step>
Step& MatchModel::AddStep(palq::StepType type) {
    Step& step = Object().Add<Step>();
    // SetStep looks turns up with at(), so a step type that was never added here throws when it is
    // asked for.
    DicStep[type] = step;
    return step;
}

void MatchModel::OnStart() {
    ResetBoostItems();
    CombineBreadPanel::Reset();

    AddStep<WaitTurn>(StepType::Wait);
    AddStep<BoostTurn>(StepType::Boost).BoostItemStartEvent = BoostItemStartEvent;
    AddStep<ShufflingTurn>(StepType::Shuffling);
    AddStep<MatchingTurn>(StepType::Matching);
    AddStep<TimeBombTurn>(StepType::TimeBomb);
    AddStep<FireTimeBombTurn>(StepType::FireTimeBomb);
    AddStep<IceCreamTurn>(StepType::IceCream);
    AddStep<ConveyerBeltTurn>(StepType::ConveyorBelt);
    AddStep<ChameleonTurn>(StepType::Chameleon);
    AddStep<MagicColorTurn>(StepType::MagicColor);
    AddStep<BearJumpTurn>(StepType::BearJump);
    AddStep<BearSpawnTurn>(StepType::BearSpawn);
    AddStep<HunterJumpTurn>(StepType::HunterJump);
    AddStep<MissionTurn>(StepType::Mission);
    AddStep<ClearTurn>(StepType::Clear);
    AddStep<FailTurn>(StepType::Fail);
    AddStep<GiveUpTurn>(StepType::GiveUp);
    AddStep<ContinueTurn>(StepType::Continue);
    AddStep<EndTurn>(StepType::End);

    GameModel = GameModel::Instance;
    ItemModel = ItemModel::Instance;
    BoardCreate();
}

void MatchModel::OnFrame() {
    // There is no turn until the first match is started.
    if (Turn) {
        Turn->Step_Process();
    }
}

void MatchModel::BoardCreate() {
    for (int index = 0; index < MatchDefines::CellCount; ++index) {
        // The position in this list is the cell's index, which GetBoard relies on when it turns
        // (x, y) into x + 9y.
        ListBoard.emplace_back(ObjectPoolSystem::Instance->GetObject<Board>(TileTemplate, GameField));
    }
}

Ref<Board> MatchModel::GetBoard(int x, int y) const {
    return MatchDefines::IsOnGrid(x, y) ? ListBoard.at(MatchDefines::IndexOf(x, y)) : nullptr;
}

void MatchModel::SetStep(palq::StepType step) {
    // While the bonus time is being skipped, whatever step is asked for becomes Wait, so a late
    // request for Matching cannot set the board going again.
    StepType = MatchState == MatchState::BonusTimeSkip ? StepType::Wait : step;
    Turn = DicStep.at(StepType);
    // StepType and Turn are already set at this point, so if Step_Play itself calls SetStep, the
    // newer step stays in force.
    Turn->Step_Play();
}

Routine MatchModel::SetStepAsync(palq::StepType step) {
    // Lets the code that changed the state finish first. The listeners of ChangeStateEvent have
    // heard of the new state before the step begins.
    co_await EndOfFrame();
    SetStep(step);
}

void MatchModel::SetMatchState(palq::MatchState state) {
    // Stored before EnterState, because SetStep reads it to decide which step to play.
    MatchState = state;
    State->SetValue(ToString(state));
    EnterState(state);
    ChangeStateEvent->Raise();
}

void MatchModel::EnterState(palq::MatchState state) {
    switch (state) {
    case MatchState::Prepare:
        break;
    case MatchState::BoostTime:
        SetStep(StepType::Boost);
        break;
    case MatchState::Playing:
        // Starts at once and not at the end of the frame, so the Matching step is already playing
        // when ChangeStateEvent is raised.
        SetStep(StepType::Matching);
        break;
    case MatchState::Shuffling:
        Shuffling();
        break;
    case MatchState::BonusTime:
        MatchFrameViewModel->setDisableCashItemUnlockEffect();
        BonusTime();
        break;
    case MatchState::BonusTimeSkip:
        Log::Debug("BonusTimeSkip: Start Score: {0} , Move: {1}", GameScore, remainMoveCount);
        SkipBonusTime();
        break;
    case MatchState::GameClear:
        EnterGameClear();
        break;
    case MatchState::GameFail:
        EnterGameFail();
        break;
    case MatchState::GameGiveUp:
        UpdateMatchGiveUpStat();
        StartRoutine(SetStepAsync(StepType::GiveUp));
        break;
    case MatchState::GameContinue:
        StartRoutine(SetStepAsync(StepType::Continue));
        break;
    case MatchState::End:
        MatchFrameViewModel->setDisableCashItemUnlockEffect();
        StartRoutine(SetStepAsync(StepType::End));
        break;
    }
}

void MatchModel::StartGame(palq::LevelData levelData) {
    Object().SetActive(true);
    Log::Debug("ScreenHeight:{}", screenHeight);
    Log::Debug("EmptXCount:{}", EmptyXCount);
    Log::Debug("EmptYCount:{}", EmptyYCount);
    // Comes before the pool takes its objects back and before LevelData is replaced, so no running
    // routine or tween of the last match works on either.
    StopMatchWork();
    GameField->SetActive(true);
    ObjectPoolSystem::Instance->RestoreAll();

    // The match holds its own level data, so the gravity created here and the weights that
    // ResetProbability writes stay out of the caller's argument if it passed a copy.
    LevelData = std::make_shared<palq::LevelData>(std::move(levelData));
    if (!LevelData->isUseGravity) {
        LevelData->CreateGravity();
    }

    ResetBoostItems();
    CombineBreadPanel::Reset();
    StepInit();
    VariableInit();
    ItemModel->Init();
    MatchFrameViewModel->UI_Init();
    MissionViewModel::Instance->MissionSetting(LevelData);

    // Without a preview option the goals are shown.
    const PreviewDevelopmentOption* preview = Development->ActivePreviewOption();
    const bool showsGoals = !preview || !preview->HideMissionPopup;
    if (showsGoals) {
        MissionPopupSetting(*LevelData);
    }

    StageSetting(*LevelData);
    // Has to follow StageSetting, which refills AppearColor and would bring back a colour taken
    // out here. It also has to follow VariableInit, which sets DangerModeColorProb to 0.
    if (ExtremeLevel) {
        ExtremeLevelSetting();
    }
    BoardSetting(LevelData);
    PanelSetting(*LevelData);
    ItemSetting(LevelData);
    // Measures which cells are holes or empty creators, so it runs once the cells have been set
    // up.
    BoardPositionSetting();

    // Prepare starts no step, so with the goals on show the match rests here until one of the
    // Transit methods is called. With the goals hidden it goes straight to Playing and passes over
    // the boost time.
    SetMatchState(MatchState::Prepare);
    if (!showsGoals) {
        TransitPlayingState();
    }
    OnStartStageEvent->Raise();
    StartEvent->Raise();
}

/// Nothing that one match has set going may act after it, least of all on the board of the next.
void MatchModel::StopMatchWork() {
    TutorialViewModel::Instance->EndWithMatch();
    AbilitySystem::Instance->CancelAll();
    MatchFrameViewModel->StopAllRoutines();
    Halt(*MissionViewModel::Instance);
    Halt(*this);
    // Halt has just stopped these routines, so only their entries are left to drop.
    routines.clear();
    for (const auto& [type, step] : DicStep) {
        Halt(*step);
    }
    StopCellWork();

    // Parks the model on the End turn without playing it. As the step is no longer Wait,
    // WaitsForMove and TakesTouch both answer false.
    StepType = StepType::End;
    Turn = DicStep.at(StepType);
}

void MatchModel::StopCellWork() {
    for (const Ref<Board>& board : ListBoard) {
        Halt(*board);
    }
}

void MatchModel::StepInit() {
    BaseTurn::isItemStep = false;
    for (const auto& [type, step] : DicStep) {
        step->Step_Init();
    }
}

void MatchModel::VariableInit() {
    Failure = FailureType::None;
    FailureCount = 0;
    StarCount = 0;
    GameScore = 0;
    BonusTime10ComboAddBlock = false;
    BonusTime20ComboAddBlock = false;
    ComboCount = 1;
    ComboCountForBonusTime = 1;
    DangerModeColorProb = 0;
    CreateCnt = 0;
    remainMoveCount = 0;
    SpecialEffect = false;

    TouchState = TouchState::Switching;
    ToggleBlockTouch(false);
    Item::ResetGesture();

    MatchFrameViewModel->StarGaugeSetting = false;
    MatchFrameViewModel->ScoreUpdate(0, true);
    // StopMatchWork has stopped the coroutines that would have ended these pulses, so the flags
    // and lists of the last match are cleared here.
    FocusInit();
    HintInit();
}

void MatchModel::MissionPopupSetting(const palq::LevelData& levelData) {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    popups.Open(PopupSlot::kPrepare);
    popups.Popup<GamePreparePopup>(PopupSlot::kPrepare)->MissioninfoSetting(levelData);
}

void MatchModel::TransitBoostTimeState() {
    // The turn needs its boosters first, because SetMatchState plays the Boost step immediately.
    DicStep.at(StepType::Boost).As<BoostTurn>()->SetBoostItem(boostItems);
    SetMatchState(MatchState::BoostTime);
}

void MatchModel::TransitPlayingState() {
    constexpr int kFirstPage = 0;
    constexpr int kLastPage = 10;
    const PreviewDevelopmentOption* preview = Development->ActivePreviewOption();
    if (preview && preview->PreviewTutorialSetting) {
        TutorialViewModel::Instance->TutorialSetting = preview->PreviewTutorialSetting;
    }
    // The tutorial is started before the phase changes, since entering Playing begins the first
    // Matching step within the same call.
    if (Game->UseTutorial && !(preview && preview->HideTutorial)) {
        TutorialViewModel::Instance->StartTutorial(CurrentSetName, SelectLevel, kFirstPage, kLastPage);
    }
    SetMatchState(MatchState::Playing);
}

void MatchModel::ContinueGame() {
    SetMatchState(MatchState::GameContinue);
}

void MatchModel::EndGame() {
    // Read before the state is overwritten. A match already won or lost goes to End; one left at
    // another point, such as during Playing, counts as given up.
    const bool isDecided = MatchState == MatchState::GameClear || MatchState == MatchState::GameFail;
    // Must come before SetMatchState, which starts a routine for the closing step; Halt would stop
    // that routine too.
    StopMatchWork();
    SetMatchState(isDecided ? MatchState::End : MatchState::GameGiveUp);
    GameField->SetActive(false);
    EndEvent->Raise();

    // Left until last, so that the listeners still hear the closing state.
    ChangeStateEvent->UnregisterAllListeners();
    BoostItemStartEvent.Clear();
    ScoreTextEvent.Clear();
}

void MatchModel::ResetBoostItems() {
    boostItems.clear();
    for (const BoostItemType type : EnumValues<BoostItemType>()) {
        // Each type gets an entry, so a booster that was not chosen reads as 0 and not as missing.
        boostItems[type] = 0;
    }
}

void MatchModel::ToggleBlockTouch(bool enabled) {
    GameTouchBlock->SetActive(enabled);
}

RoutineHandle MatchModel::AddRoutine(std::string name, RoutineHandle routine) {
    routines.push_back({std::move(name), routine});
    return routine;
}

void MatchModel::StopRoutines() {
    // The list is emptied before the first Stop, so a routine added meanwhile goes into the new
    // list and is not stopped by this loop.
    for (const RoutineContainer& entry : std::exchange(routines, {})) {
        Log::Debug("MatchModel::StopRoutines: {}", entry.Name);
        entry.Routine.Stop();
    }
}

bool MatchModel::HasRoutine(std::string_view name) const {
    // Compares names only and does not ask whether the routine is still running.
    return std::ranges::find(routines, name, &RoutineContainer::Name) != routines.end();
}

} // namespace palq
