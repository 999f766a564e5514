#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "scenes/Application.hpp"

namespace palq {

/// The application did not do what was expected of it.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// SIGTERM or SIGINT asked the run to end, and it has ended after its frame as a closed window ends it.
class EndedBySignal : public std::runtime_error {
public:
    explicit EndedBySignal(int signal);
    int Signal() const { return signal; }

private:
    int signal;
};

struct TestAppOptions {
    std::uint64_t seed = 1;
    /// Without one, a fresh folder is used and removed afterwards.
    std::filesystem::path dataDir;
    LaunchOptions launch;
    /// Called in every run before the application is launched, to change settings or stored values.
    std::function<void()> prepare;
    /// The simulated wall clock gives local time in the computer's zone (TZ), not in UTC.
    bool clockKeepsZone = false;
    /// When given, pictures are taken as a window of this size shows the game's screen, and one turned shows a wide
    /// screen, as the window turns to follow it; else at one pixel for each layout pixel.
    std::optional<Vec2> window;
};

/// The real application, with its real scenes and no window, stepped as fast as it can go and played through the same
/// input path as a player's. Whatever steps it throws PlaytestFailure on a logged error that was not expected.
class TestApp {
public:
    /// How long, in game time, it waits for something before it gives up.
    static constexpr float kPatienceSeconds = 30;

    explicit TestApp(TestAppOptions appOptions = {});
    /// From now on, SIGTERM and SIGINT make the next step throw EndedBySignal once its frame is over, and the run's end
    /// then runs the game's quit hooks and commits what it stored.
    static void EndOnQuitSignals();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;
    ~TestApp();

    const TestAppOptions& Options() const { return options; }

    // Time

    void Step(int frames = 1);
    void Wait(float seconds);
    /// `what` names the condition in the failure.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds = kPatienceSeconds);
    /// Until the game has left its title screen.
    void WaitUntilLoaded();
    /// Called in the drawing phase of every frame.
    Callback<> OnDraw;

    // Input

    /// Waits until a button of that name takes taps and has come to rest, and taps it.
    void Tap(std::string_view name);
    void Tap(Vec2 point);
    void PressKey(Key key);
    /// Steps until the event has been taken.
    void Send(input::Event event);
    /// As the window's close button does, and a frame for whatever holds the close to answer.
    void CloseWindow();

    // The player

    void Restart();
    /// A restart with the preferences emptied and the services' data kept.
    void Wipe();
    /// Restarts as a returning player who has cleared every level before this one with that many stars.
    void RestartAtLevel(int level, int stars = 3);
    bool HasQuit() const { return engine->IsQuitRequested(); }

    // Looking

    /// What a player could see, and the wallet; tools/playtest/README.md lists its members.
    Json State() const;
    int Gold() const;
    /// `scale` multiplies the size of the picture.
    void Shot(const std::filesystem::path& file, float scale = 1) const;
    static void SaveSpriteSheet(const std::filesystem::path& file);

    /// From now on, errors that hold this text do not fail.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }

private:
    void Start(EngineOptions engineOptions);
    void Stop();
    void CheckErrors();

    TestAppOptions options;
    std::filesystem::path temporaryDir;
    LogReader errors{LogLevel::Error};
    std::vector<std::string> allowedErrors;
    std::unique_ptr<Engine> engine;
};

} // namespace palq
