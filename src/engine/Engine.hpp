#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Callback.hpp"
#include "engine/core/DateTime.hpp"
#include "engine/core/Time.hpp"

namespace palq {

struct EngineOptions {
    std::uint64_t seed = 1;
    /// Where the preferences and the services' data are kept. Without one, nothing outlives the run.
    std::filesystem::path dataDir;
    /// Begins with the preferences emptied and the services' data kept, as after installing the game anew.
    bool wipePreferences = false;
    /// Where the simulated wall clock starts. Without one, the wall clock is the computer's.
    std::optional<DateTime> clockStart = WallClock::DefaultStart();
    /// The simulated wall clock gives local time in the computer's zone, not in UTC.
    bool clockKeepsZone = false;
};

enum class PauseReason { FocusLost, FullScreenAd };

/// One run of the application: it steps the frames, and tears everything down when it is destroyed. A process has one
/// at a time.
class Engine {
public:
    /// Throws StorageError when the data folder cannot be used.
    explicit Engine(EngineOptions runOptions = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    const EngineOptions& Options() const { return options; }
    /// The options of a run that follows this one: the same data, and a wall clock that carries on.
    EngineOptions OptionsForRestart() const;

    /// Runs one frame of 1/60 s. `draw` is called in the drawing phase.
    void Step(const Callback<>& draw = {});

    /// Hands over the answer of an outside service: it is called at the start of a later frame, paused or not.
    void Complete(Callback<> completion, float afterSeconds = 0);

    /// The game is paused for as long as any reason holds.
    void SetPaused(PauseReason reason, bool paused);
    bool IsPaused() const { return pauseReasons != 0; }

    /// Asks whoever steps the frames to end the run.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// What closing the window does: it ends the run at once, unless the close is held; then the holder is called at
    /// the start of the next frame, and ends the run itself once it may. Returns whether the run ends.
    bool RequestClose();
    /// Such as an editor, which asks first what to do with unsaved work.
    Callback<> CloseHolder;

    /// Limits drawing only; 0 or less sets no limit.
    int TargetFrameRate = 60;
    /// While the player is away from the controls, the idle loops of animators and the tweens that loop for ever and
    /// only show (with no update call, and not of a value) are posed this many times a second, all in the same frames,
    /// so that a screen on which only they move is drawn as seldom; 0 poses them in every frame.
    int IdleLoopRate = 0;
    bool VerticalSync = true;
    /// Keeps the game going when its window loses the focus.
    bool RunInBackground = false;

private:
    struct Completion {
        Callback<> call;
        Moment since;
        float seconds;
    };

    void RunCompletions();
    void RunFixedSteps();

    EngineOptions options;
    std::vector<Completion> completions;
    double fixedStepTime = 0;
    unsigned pauseReasons = 0;
    bool quitRequested = false;
    bool closeRequested = false;
};

} // namespace palq
