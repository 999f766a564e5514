/*
 * Operates a match from outside: it opens levels, turns cells into pointer input, and steps the
 * app until the board rests or the match is over. Open and Swap end in Settle, whereas Start and
 * Drag return without waiting for rest. Settle waits first for the board to stop and then for its
 * pieces and counters to agree; if either takes too long it throws PlaytestFailure with a picture
 * of the board. The queries read MatchModel::Instance, so a match model must exist before they are
 * called.
 */
#include "playtest/match/MatchDriver.hpp"

#include <algorithm>

#include "engine/core/TypeName.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Pointer.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/pieces/ChameleonItem.hpp"
#include "game/match/pieces/ClamItem.hpp"
#include "game/match/pieces/DonutItem.hpp"
#include "game/match/pieces/FoodItem.hpp"
#include "game/match/pieces/HunterItem.hpp"
#include "game/match/pieces/JellyBearItem.hpp"
#include "game/match/pieces/JellyFox.hpp"
#include "game/match/pieces/KeyItem.hpp"
#include "game/match/pieces/MysteryItem.hpp"
#include "game/match/pieces/SpiralItem.hpp"
#include "game/match/pieces/TimeBombItem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/turns/StepType.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "playtest/match/MatchPicture.hpp"
#include "scenes/map/MapScene.hpp"
#include "scenes/match/MatchScene.hpp"
#include "scenes/shell/ShellAssets.hpp"

namespace palq {
namespace {

std::optional<std::string> FindCellFault(const Board& board) {
    constexpr float kTolerance = 0.01f;
    const Ref<Item>& item = board.m_Item;
    if (!item) {
        return std::nullopt;
    }
    // A piece points back to one cell, so if two cells hold the same piece, at least one of them
    // is caught here.
    if (item->m_Board != &board || !item->Object().IsActive()) {
        return "holds a piece that is not its own";
    }
    // Compares in the plane only; a difference in depth is no fault.
    if (glm::distance(Vec2(item->Object().Position()), Vec2(board.GetBoardPos())) > kTolerance) {
        return "has its piece somewhere else";
    }
    return std::nullopt;
}

// Sets each kind's running counter against the pieces of that kind found on the board. When
// several disagree, the last one in the list is reported, since a later fault overwrites an
// earlier one.
template <class... Kinds>
std::optional<std::string> FindMiscount() {
    std::optional<std::string> fault;
    const auto check = [&fault]<class Kind>() {
        const auto onBoard = std::ranges::count_if(MatchModel::Instance->ListBoard, [](const Ref<Board>& board) {
            return static_cast<bool>(board->m_Item.template As<Kind>());
        });
        if (onBoard != *Kind::Count) {
            fault = fmt::format("{} counts {} and the board holds {}", TypeName(typeid(Kind)), *Kind::Count, onBoard);
        }
    };
    (check.template operator()<Kinds>(), ...);
    return fault;
}

/// At once, and those that are about to open too.
void ClosePopups() {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    // Routines are stopped before the stack is emptied, for one still running could open another
    // popup afterwards.
    popups.StopAllRoutines();
    GameModel::Instance->m_isTouch = true;
    while (!popups.popup_stack.empty()) {
        popups.PopView();
    }
}

/// Does what a tap on the level's stage does, so that the match ends as one from the map. A sketch stands in for the
/// selected level.
void EnterMatchFromMap(int number) {
    const auto& shell = PerRun<ShellAssets>();
    const Ref<IntegerVariable>& selected = PerRun<MapAssets>().SelectLevel;
    if (number != MatchDriver::kSketchLevel) {
        selected->SetValue(number);
    }
    // The start is raised only from the map. When a match is already on, setting the selected
    // level is all that happens here.
    if (shell.State->Value() == ToString(GameStates::World)) {
        shell.StartMatch->Raise(selected);
    }
}

// Never returns, so callers can use it as the end of a path. The state and step in the message
// tell what the match was waiting for.
[[noreturn]] void Fail(std::string_view what) {
    const MatchModel& match = *MatchModel::Instance;
    throw PlaytestFailure(
        fmt::format("{} (state {}, step {})\n{}", what, match.MatchState, match.StepType, DrawBoard()));
}

} // namespace

Vec2 MatchDriver::ScreenPoint(Cell cell) {
    const Board& board = *MatchModel::Instance->GetBoard(cell.x, cell.y);
    // Uses the camera of the cell's own object, so the point follows wherever that camera shows
    // the board. The cell must lie on the board.
    return Camera::Of(board.Object())->WorldToScreen(board.GetBoardPos());
}

bool MatchDriver::CanTouch(Cell cell) {
    const Ref<Item>& item = MatchModel::Instance->GetBoard(cell.x, cell.y)->m_Item;
    const Ref<SceneObject> hit = Pointer::Pick(ScreenPoint(cell));
    // Whatever lies on top at the cell's middle is what a touch would hit. If that is a popup or a
    // tutorial's cover and not part of the piece, the answer is no, as it is for an empty cell.
    return item && hit && hit->IsUnder(item->Object());
}

bool MatchDriver::IsResting() {
    const MatchModel& match = *MatchModel::Instance;
    // A waiting step alone does not count as rest: a switch, a flying fox, a special effect or a
    // busy cell may still be under way. A match that is over is not resting either, so waiting
    // loops must ask IsOver too.
    return match.MatchState == MatchState::Playing && match.StepType == StepType::Wait && !match.IsSwitching() &&
           !JellyFox::JellyFox_Fly && !match.SpecialEffect &&
           std::ranges::none_of(match.ListBoard, &Board::IsBusy, &Ref<Board>::Get);
}

bool MatchDriver::IsOver() {
    const MatchState state = MatchModel::Instance->MatchState;
    return state == MatchState::GameClear || state == MatchState::GameFail || state == MatchState::End;
}

// Cells are checked before counters, and the first bad cell ends the search. A fault may be
// passing, as while a piece is in flight; Settle decides when it has lasted too long.
std::optional<std::string> MatchDriver::FindFault() {
    for (const Ref<Board>& board : MatchModel::Instance->ListBoard) {
        if (const auto fault = FindCellFault(*board)) {
            return fmt::format("The cell {},{} {}", board->X, board->Y, *fault);
        }
    }
    return FindMiscount<ChameleonItem, ClamItem, DonutItem, FireTimeBombItem, FoodItem, HunterItem, JellyBearItem,
                        KeyItem, MysteryItem, SpiralItem, TimeBombItem>();
}

TestAppOptions MatchDriver::MatchesOnly(TestAppOptions options) {
    options.launch.mode = LaunchMode::Preview;
    // The caller's own preparation is moved into the new one and runs last, so it can override the
    // settings made here. The options came by value, so the caller's are left as they were.
    options.prepare = [prepare = std::move(options.prepare)] {
        PreviewDevelopmentOption& preview = PerRun<SettingsAssets>().Development->Value().PreviewDevelopmentOption;
        preview.SkipSplashDisplay = true;
        preview.HideMissionPopup = true;
        preview.HideTutorial = true;
        preview.Language = Language::En;
        if (prepare) {
            prepare();
        }
    };
    return options;
}

LevelData MatchDriver::LoadLevel(int number) const {
    // The settings that say where levels are kept are reached only after loading.
    App.WaitUntilLoaded();
    const auto& settings = PerRun<SettingsAssets>();
    const auto level = GameDataSystem::LoadLevel(settings.Development->DefaultDataLocation(*settings.Application),
                                                 settings.Game->DataSetName, number);
    if (!level) {
        throw PlaytestFailure(fmt::format("There is no level {}", number));
    }
    return *level;
}

void MatchDriver::Start(LevelData level, int number) const {
    App.WaitUntilLoaded();
    EnterMatchFromMap(number);
    // Clears what entering from the map may have opened, before the match screen is shown.
    ClosePopups();
    PerRun<MatchAssets>().Show->Raise();

    MatchModel& match = *MatchModel::Instance;
    // These fields are filled before StartGame, so that it runs with the right set, number and
    // help.
    match.CurrentSetName = PerRun<SettingsAssets>().Game->DataSetName;
    match.SelectLevel = number;
    match.ExtremeLevel = HelpsAfterFails;
    match.StartGame(std::move(level));
    // A match still preparing is sent into play directly once its popups are closed. One that has
    // already gone on is left alone.
    if (match.MatchState == MatchState::Prepare) {
        ClosePopups();
        match.TransitPlayingState();
    }
}

void MatchDriver::Open(LevelData level, int number) const {
    Start(std::move(level), number);
    Settle();
}

void MatchDriver::Drag(Cell from, Cell to) const {
    App.Send(input::Press{ScreenPoint(from)});
    Input::Post(input::Move{ScreenPoint(to)});
    App.Send(input::Release{});
}

void MatchDriver::Swap(Cell from, Cell to) const {
    Drag(from, to);
    Settle();
}

void MatchDriver::Settle() const {
    // Whatever goes on for long, such as a bonus phase, keeps scoring.
    constexpr double kMostSecondsWithoutScore = 30;
    constexpr double kMostSeconds = 900;
    const Moment start(Time::SystemClock());
    Moment lastScore = start;
    // A board already at rest, or a match that is over, passes without a single step.
    for (int score = MatchModel::Instance->GameScore; !IsResting() && !IsOver();) {
        App.Step();
        if (score != MatchModel::Instance->GameScore) {
            score = MatchModel::Instance->GameScore;
            // Any change of score restarts the shorter limit. A bonus phase that scores every 2
            // seconds may go on well past 30 seconds, but not past 900 in all.
            lastScore = Moment(Time::SystemClock());
        }
        if (lastScore.HasPassed(kMostSecondsWithoutScore)) {
            Fail("The board has stopped moving");
        }
        if (start.HasPassed(kMostSeconds)) {
            Fail("The board never comes to rest");
        }
    }
    // The board takes a move while a key or a belt's last piece is still on its way.
    constexpr double kLongestFlight = 1;
    // Steps on while the pieces or counters disagree, and fails only if that lasts longer than a
    // second. A finished match is not held to this.
    for (const Moment rest(Time::SystemClock()); !IsOver() && FindFault(); App.Step()) {
        if (rest.HasPassed(kLongestFlight)) {
            // Asked again for its text; nothing has been stepped since the loop's test, so the
            // fault is still there to read.
            Fail(*FindFault());
        }
    }
}

} // namespace palq
