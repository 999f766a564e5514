/*
 * Owns one run of the application: the constructor prepares the state that the whole process
 * shares, Step moves everything on by one frame in a fixed order, and the destructor takes it all
 * down again. Requests to close and answers of services are only noted when they arrive, and are
 * acted on inside Step. Pausing stops the game clock while the system clock runs on, which is why
 * completions still arrive during a pause.
 */
#include "engine/Engine.hpp"

#include <stdexcept>
#include <utility>

#include "engine/audio/Audio.hpp"
#include "engine/core/Asset.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/TweenState.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/storage/Storage.hpp"

namespace palq {
namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine(EngineOptions runOptions) : options(std::move(runOptions)) {
    // Checked before anything is reset, so a failed second engine leaves the running one's state
    // untouched.
    if (current) {
        throw std::logic_error("An engine is running already");
    }
    Statics::Reset();
    Random::Seed(options.seed);
    if (options.clockStart) {
        WallClock::Set(*options.clockStart, options.clockKeepsZone);
    }
    if (!options.dataDir.empty()) {
        Storage::Current().Open(options.dataDir);
    }
    if (options.wipePreferences) {
        Storage::Current().PreferenceValues.Clear();
    }
    // Set last: if opening the storage throws, no destructor runs, and a pointer set earlier would
    // block every later engine.
    current = this;
}

Engine::~Engine() {
    SceneTree& tree = PerRun<SceneTree>();
    // Objects hear of the quit while they still exist, and the commit below comes after their
    // destruction, so it includes what they stored on the way out.
    tree.NotifyQuit();
    tree.DestroyEverything();
    Asset::UnloadAll();
    // Dropped uncalled. Left to the member's own destructor, the callbacks would outlive the reset
    // of the statics.
    completions.clear();
    Storage::Current().Commit();
    Statics::Reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) {
        throw std::logic_error("No engine is running");
    }
    return *current;
}

EngineOptions Engine::OptionsForRestart() const {
    EngineOptions next = options;
    // The next run must not empty the preferences that this one has written.
    next.wipePreferences = false;
    if (WallClock::IsSimulated()) {
        next.clockStart = DateTime::UtcNow();
    }
    return next;
}

void Engine::Step(const Callback<>& draw) {
    SceneTree& tree = PerRun<SceneTree>();
    Scheduler& scheduler = PerRun<Scheduler>();
    Time::State& time = PerRun<Time::State>();
    time.system.Advance(1);
    time.game.Advance(time.scale);

    Input::RunFrame();
    // The flag is cleared before the holder runs, so a request made from within the holder waits
    // for the next frame.
    if (std::exchange(closeRequested, false)) {
        if (CloseHolder) {
            Guarded("Closing the window", CloseHolder);
        } else {
            Quit();
        }
    }
    RunCompletions();
    tree.RunStarts();
    RunFixedSteps();
    tree.RunFrame();
    PerRun<Tweens>().RunFrame();
    scheduler.RunFrame();
    PerRun<Animators>().RunFrame();

    Guarded("Drawing", draw);
    scheduler.RunEndOfFrame();
    tree.ApplyChanges();
    Storage::Current().Commit();
}

bool Engine::RequestClose() {
    if (!CloseHolder) {
        Quit();
        return true;
    }
    closeRequested = true;
    return false;
}

void Engine::Complete(Callback<> completion, float afterSeconds) {
    completions.push_back({std::move(completion), Moment(Time::SystemClock()), afterSeconds});
}

void Engine::SetPaused(PauseReason reason, bool paused) {
    const bool wasPaused = IsPaused();
    const unsigned bit = 1U << static_cast<unsigned>(reason);
    // One bit for each reason: with focus lost and an ad showing the value is 3, and regaining the
    // focus leaves 2, still paused. Only a change between zero and nonzero goes on to the clock,
    // the audio and the scene.
    pauseReasons = paused ? pauseReasons | bit : pauseReasons & ~bit;
    if (IsPaused() == wasPaused) {
        return;
    }
    PerRun<Time::State>().game.running = wasPaused;
    PerRun<Audio>().SetSuspended(!wasPaused);
    PerRun<SceneTree>().NotifyPause(!wasPaused);
}

void Engine::RunCompletions() {
    for (std::size_t index = 0; index < completions.size();) {
        if (!completions[index].since.HasPassed(completions[index].seconds)) {
            ++index;
            continue;
        }
        // Moved out and erased before the call, since the callback may call Complete, which can
        // reallocate the vector. The index stays, as the next entry has slid into its place.
        const Callback<> call = std::move(completions[index].call);
        completions.erase(completions.begin() + static_cast<std::ptrdiff_t>(index));
        Guarded("A service's completion", call);
    }
}

void Engine::RunFixedSteps() {
    // A float step is never exactly a frame, and the difference must not add up to a frame without one.
    constexpr double kTolerance = 1e-6;
    constexpr double kShortestStep = 1e-3;
    // The lower bound keeps a step of zero from looping for ever below.
    const double step = std::max<double>(Time::FixedStep(), kShortestStep);

    fixedStepTime += Time::Delta();
    // Time left over carries on to the next frame: with a step of 0.02 s and frames of 1/60 s, the
    // first frame runs no step and each of the next five runs one.
    while (fixedStepTime >= step - kTolerance) {
        fixedStepTime = std::max(fixedStepTime - step, 0.0);
        PerRun<SceneTree>().RunFixedStep();
        PerRun<Scheduler>().RunFixedStep();
    }
}

} // namespace palq
