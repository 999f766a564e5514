/*
 * Plays the game in process and without a window: an Engine is built and launched, then driven
 * frame by frame from code. Waiting and input both come down to Step, which turns logged errors
 * and quit signals into exceptions after the frame in which they appear. Only one engine lives at
 * a time: Restart and Wipe take the next run's options from the old engine, destroy it and then
 * start the new one. RestartAtLevel writes a player's progress into the running game first and
 * relies on that restart to pick it up.
 */
#include "playtest/TestApp.hpp"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "engine/core/DateTime.hpp"
#include "engine/input/Pointer.hpp"
#include "engine/render/Offscreen.hpp"
#include "engine/render/Screen.hpp"
#include "engine/storage/Paths.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/time/StoredTicks.hpp"
#include "game/economy/HotTimeViewModel.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/GameStateModel.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

// Written by a signal handler, so neither a Static nor a PerRun: it belongs to the process.
volatile std::sig_atomic_t quitSignal = 0;

void NoteQuitSignal(int signal) {
    // A handler may do little more than set such a flag, so the reaction is left to Step, which
    // looks at it after each frame.
    quitSignal = signal;
}

std::filesystem::path MakeTemporaryDir() {
    // mkdtemp replaces the X's in place, so this has to be a writable string, and it holds the
    // real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "palq-playtest-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw PlaytestFailure("Cannot make a temporary folder: " + pattern);
    }
    return pattern;
}

std::filesystem::path CopyOfTheLevels(const std::filesystem::path& dataDir) {
    using enum std::filesystem::copy_options;
    std::filesystem::path root = dataDir / "assets";
    create_directories(root);
    for (const char* folder : {"Worlds", "Table"}) {
        // Files already in the folder are kept, so a data folder that is used again does not lose
        // levels changed in an earlier run.
        copy(Paths::Assets() / folder, root / folder, recursive | skip_existing);
    }
    return root;
}

std::optional<Vec2> TapPoint(std::string_view name) {
    const std::vector<TapTarget> targets = Pointer::TapTargets();
    const auto found = std::ranges::find(targets, name, &TapTarget::name);
    // Empty when no target has the name; of several with the same name, the first one counts.
    return found == targets.end() ? std::nullopt : std::optional(found->point);
}

/// Made once, as it takes long to set up and keeps the art that it has rasterised.
Offscreen& Painter() {
    static Offscreen painter;
    return painter;
}

} // namespace

EndedBySignal::EndedBySignal(int signal)
    : std::runtime_error(fmt::format("Ended by signal {}", signal)), signal(signal) {}

void TestApp::EndOnQuitSignals() {
    std::signal(SIGTERM, NoteQuitSignal);
    std::signal(SIGINT, NoteQuitSignal);
}

TestApp::TestApp(TestAppOptions appOptions) : options(std::move(appOptions)) {
    if (options.dataDir.empty()) {
        // temporaryDir is set only here, so the destructor deletes a folder made by this object
        // and never one that the caller gave.
        options.dataDir = temporaryDir = MakeTemporaryDir();
    }
    // Has to follow the choice of the data folder, as the copy goes inside it.
    if (options.launch.mode == LaunchMode::Editor && options.launch.dataRoot.empty()) {
        options.launch.dataRoot = CopyOfTheLevels(options.dataDir);
    }
    Start({.seed = options.seed, .dataDir = options.dataDir, .clockKeepsZone = options.clockKeepsZone});
}

TestApp::~TestApp() {
    // The engine ends while its data folder still exists, as it may store values on its way out.
    // Errors logged here are not checked, unlike in Stop, because an exception leaving a
    // destructor would end the process.
    engine.reset();
    Switchboard::Reset();
    if (!temporaryDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporaryDir, ignored);
    }
}

void TestApp::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine->Step(OnDraw);
        // Comes before the look at the signal, so an unexpected error in the same frame is
        // reported as a failure and not hidden by an orderly end.
        CheckErrors();
        // The flag is not cleared: once a signal has come, each later call that steps throws again
        // after one frame.
        if (const int signal = quitSignal) {
            engine->Quit();
            throw EndedBySignal(signal);
        }
    }
}

void TestApp::Wait(float seconds) {
    Step(RoundToInt(seconds / kFrameSeconds));
}

void TestApp::WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame of
    // this loop.
    for (const Moment start(Time::SystemClock()); !condition(); Step()) {
        if (start.HasPassed(seconds)) {
            throw PlaytestFailure(fmt::format("Waited {} s in vain for {}", seconds, what));
        }
    }
}

void TestApp::WaitUntilLoaded() {
    const GameStateModel& states = *PerRun<ShellAssets>().States;
    WaitUntil("the game to load", [&] { return !states.IsInState("Start") && !states.IsInState("Loading"); });
}

void TestApp::Tap(std::string_view name) {
    constexpr int kFramesBetweenLooks = 6;
    constexpr float kRestingPixels = 6;
    std::optional<Vec2> point = TapPoint(name);
    // Compares two looks at the button. This steps 5 frames and the loop in WaitUntil adds one, so
    // later looks are 6 frames apart. A button that moved from x 100 to 104 is at rest, one that
    // moved to 110 is not, and one missing from either look is not. As point is overwritten each
    // time, it holds the latest position when the wait ends.
    const auto hasComeToRest = [&] {
        Step(kFramesBetweenLooks - 1);
        const std::optional<Vec2> before = std::exchange(point, TapPoint(name));
        return before && point && glm::distance(*before, *point) <= kRestingPixels;
    };
    WaitUntil(fmt::format("the button {}", name), hasComeToRest);
    Tap(*point);
}

void TestApp::Tap(Vec2 point) {
    // Send returns once no event is waiting, so the release is posted only after the press has
    // been taken.
    Send(input::Press{point});
    Send(input::Release{});
}

void TestApp::PressKey(Key key) {
    Send(input::KeyDown{key});
    Send(input::KeyUp{key});
}

void TestApp::CloseWindow() {
    if (!engine->RequestClose()) {
        Step();
    }
}

void TestApp::Send(input::Event event) {
    Input::Post(std::move(event));
    while (Input::HasWaitingEvents()) {
        Step();
    }
}

void TestApp::Restart() {
    // Read before Stop, which destroys the engine that knows them.
    const EngineOptions next = engine->OptionsForRestart();
    Stop();
    Start(next);
}

void TestApp::Wipe() {
    EngineOptions next = engine->OptionsForRestart();
    next.wipePreferences = true;
    Stop();
    Start(next);
}

void TestApp::RestartAtLevel(int level, int stars) {
    WaitUntilLoaded();
    if (!GameModel::Instance->NewClearLevels.empty()) {
        // The result that is open stores its own level when the application ends.
        Restart();
        WaitUntilLoaded();
    }
    // Fetched only now, since the restart above replaces the engine and the run that the earlier
    // instance belonged to.
    GameModel& game = *GameModel::Instance;
    // For level 5 with 3 stars, levels 1 to 4 are stored and the total becomes 12. For level 1
    // nothing is stored and the total is 0.
    for (int cleared = 1; cleared < level; ++cleared) {
        game.GameData.SSD_Save(cleared, {.BestStarCount = stars, .TotalPlayCount = 1, .TotalClearCount = 1});
    }
    game.SetAccumulateStar((level - 1) * stars);
    PlayerPrefsModel::SetInt("CurrentLevel", level);
    // Today's reward counts as claimed, or its popup would cover the map.
    PlayerPrefsModel::SetInt("LastHotTimeDay", HotTimeViewModel::DayOf(DateTime::Now()));
    PlayerPrefsModel::SetBool("GetHotTimeRewarded", true);
    // So does the offer on hard levels count as seen.
    StoredTicks::Set("HardPackageAlarmTime", DateTime::UtcNow().AddHours(1).ticks);
    Restart();
    WaitUntilLoaded();
}

int TestApp::Gold() const {
    return PerRun<ShellAssets>().Gold->Value();
}

void TestApp::Shot(const std::filesystem::path& file, float scale) const {
    if (!options.window) {
        Painter().Capture(scale).SavePng(file);
        return;
    }
    // The size is that of the game's window, which turns when the screen is wide.
    const Vec2 screen = Screen::Size();
    // A window of 480x854 is drawn as 854x480 when the screen is wider than high; a square screen
    // does not turn it.
    const Vec2 size = screen.x > screen.y ? Vec2(options.window->y, options.window->x) : *options.window;
    Painter().CaptureWindow(RoundToInt(size.x * scale), RoundToInt(size.y * scale)).SavePng(file);
}

void TestApp::SaveSpriteSheet(const std::filesystem::path& file) {
    Painter().CaptureSpriteSheet().SavePng(file);
}

void TestApp::Start(EngineOptions engineOptions) {
    engine = std::make_unique<Engine>(std::move(engineOptions));
    // Runs on restarts too, at the point where the engine exists but the game has not yet been
    // launched.
    if (options.prepare) {
        options.prepare();
    }
    Launch(options.launch);
}

void TestApp::Stop() {
    // Destroying the engine comes first, so errors logged while the game shuts down are caught by
    // the check.
    engine.reset();
    CheckErrors();
}

void TestApp::CheckErrors() {
    if (errors.Lines().empty()) {
        return;
    }
    for (const std::string& allowed : allowedErrors) {
        errors.Take(allowed);
    }
    if (!errors.Lines().empty()) {
        // Copied before Clear empties the lines. Clearing keeps the next check from failing again
        // on an error already reported.
        const std::string text = errors.Lines().front().text;
        errors.Clear();
        throw PlaytestFailure("Logged an error: " + text);
    }
}

} // namespace palq
