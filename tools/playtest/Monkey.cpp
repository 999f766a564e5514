/*
 * Drives a TestApp with weighted random actions until enough game time has passed, and examines
 * the state after each one. Run is the loop: Choose picks, Act performs and Check judges. The
 * clock of the run is playedSeconds, which Pass alone advances, and both the end of the run and
 * the test for being stuck are measured by it. What the player owns is compared only around a
 * chosen restart.
 */
#include "playtest/Monkey.hpp"

#include <array>

#include "engine/core/DateTime.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Pointer.hpp"
#include "engine/render/Screen.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

/// How long the application may offer nothing to tap before it is stuck.
constexpr float kStuckSeconds = 60;
/// What the player owns, which may only grow across a restart and never fall below zero.
constexpr std::array kHoldings{"gold", "stars", "currentLevel", "powerItems", "boosters", "coins"};

/// What the game logs, by design, when a service that it relies on is broken.
struct BrokenService {
    LocalService service;
    const char* error;
};

// A service may have several rows, as SignIn does, because it can fail with different messages;
// SetService goes through them all.
constexpr std::array kBrokenServiceErrors{
    BrokenService{LocalService::Analytics, "The analytics service is out of order"},
    BrokenService{LocalService::Attribution, "The attribution service is out of order"},
    BrokenService{LocalService::Dependencies, "Could not resolve all Firebase dependencies"},
    BrokenService{LocalService::SignIn, "SignInWithCredentialAsync was canceled"},
    BrokenService{LocalService::SignIn, "SignInWithCredentialAsync encountered an error"},
    BrokenService{LocalService::SignIn, "SignInAnonymouslyAsync was canceled"},
    BrokenService{LocalService::SignIn, "SignInAnonymouslyAsync encountered an error"},
    BrokenService{LocalService::GameServices, "A credential needs a server code"},
};

enum class Action { TapButton, TapAnywhere, Drag, Back, Wait, JumpClock, SetService, Restart };

struct Weighted {
    Action action;
    int weight;
};

// The weights add up to 100, so each is a percentage: a restart comes about once in a hundred
// actions. Choose sums them itself, so they may be changed freely as long as the total stays above
// zero.
constexpr std::array kActions{
    Weighted{Action::TapButton, 40}, Weighted{Action::TapAnywhere, 14}, Weighted{Action::Drag, 20},
    Weighted{Action::Back, 5},       Weighted{Action::Wait, 12},        Weighted{Action::JumpClock, 4},
    Weighted{Action::SetService, 4}, Weighted{Action::Restart, 1},
};

/// Each number that a holding of the state holds, by its path.
void CollectNumbers(const Json& value, const std::string& path, std::map<std::string, double>& numbers) {
    // Lists are entered at any depth and other kinds are skipped. A list [3, 0] under "boosters"
    // gives boosters.0 = 3 and boosters.1 = 0, so that each element is compared by itself.
    if (value.IsNumber()) {
        numbers[path] = value.AsDouble();
    } else if (value.IsArray()) {
        for (std::size_t index = 0; index < value.AsArray().size(); ++index) {
            CollectNumbers(value.AsArray()[index], fmt::format("{}.{}", path, index), numbers);
        }
    }
}

std::map<std::string, double> Holdings(const Json& state) {
    std::map<std::string, double> numbers;
    for (const char* name : kHoldings) {
        // The modes need not all report every holding; a name that the state lacks is left out
        // instead of counting as zero, which would look like a loss.
        if (const Json* value = state.Find(name)) {
            CollectNumbers(*value, name, numbers);
        }
    }
    return numbers;
}

class Monkey {
public:
    Monkey(const TestAppOptions& options, float minutes)
        : app(options), random(options.seed), endSeconds(minutes * 60) {}

    int Run() {
        int actions = 0;
        while (playedSeconds < endSeconds) {
            Act(Choose());
            ++actions;
            Check();
        }
        return actions;
    }

private:
    Action Choose() {
        int total = 0;
        for (const Weighted& entry : kActions) {
            total += entry.weight;
        }
        // The roll lies below the total. Each weight is taken off until the roll falls below zero:
        // 45 becomes 5 after TapButton's 40, then -9 after TapAnywhere's 14, so TapAnywhere is
        // chosen.
        int roll = random.Range(0, total);
        for (const Weighted& entry : kActions) {
            roll -= entry.weight;
            if (roll < 0) {
                return entry.action;
            }
        }
        return Action::Wait;
    }

    void Act(Action action) {
        switch (action) {
        case Action::TapButton:
            TapButton();
            break;
        case Action::TapAnywhere:
            app.Tap(AnyPoint());
            break;
        case Action::Drag:
            Drag();
            break;
        case Action::Back:
            app.PressKey(Key::Escape);
            break;
        case Action::Wait:
            Pass(random.Range(0.1f, 3.0f));
            break;
        case Action::JumpClock:
            JumpClock();
            break;
        case Action::SetService:
            SetService();
            break;
        case Action::Restart:
            Restart();
            break;
        }
        // Every action is followed by a frame, so the application can react before Check looks. It
        // also makes playedSeconds grow for actions that take no time themselves, without which
        // Run might not end.
        Pass(kFrameSeconds);
    }

    void TapButton() {
        const std::vector<TapTarget> targets = Pointer::TapTargets();
        // With nothing to tap the turn is spent on the frame alone, and Check goes on counting how
        // long that lasts.
        if (!targets.empty()) {
            app.Tap(targets.at(random.Range(0, static_cast<int>(targets.size()))).point);
        }
    }

    void Drag() {
        constexpr float kCellPixels = 76;
        const Vec2 from = AnyPoint();
        // One step right, left, up or down, never diagonal. The start is any point of the screen,
        // so a drag need not begin on a cell.
        const std::array<Vec2, 4> steps{Vec2{kCellPixels, 0}, {-kCellPixels, 0}, {0, kCellPixels}, {0, -kCellPixels}};
        const Vec2 to = from + steps.at(random.Range(0, 4));
        app.Send(input::Press{from, PointerButton::Left});
        app.Send(input::Move{(from + to) / 2.0f});
        app.Send(input::Move{to});
        app.Send(input::Release{PointerButton::Left});
    }

    void JumpClock() {
        // Mostly on, by minutes to days; now and then back, as a player who sets the clock does.
        constexpr float kLongestHours = 50;
        const float hours = random.Range(0.01f, kLongestHours);
        // One jump in five goes back, by a tenth of the hours drawn: 50 hours on would be 5 hours
        // back. The jump does not count towards playedSeconds.
        WallClock::Jump(TimeSpan::FromHours(random.Range(0, 5) == 0 ? -hours / 10 : hours));
    }

    void SetService() {
        // One time in three the services are reset, so that faults do not merely pile up over a
        // long run.
        if (random.Range(0, 3) == 0) {
            Switchboard::Reset();
            return;
        }
        const std::span<const Switchboard::Choices> choices = Switchboard::AllChoices();
        const Switchboard::Choices& chosen = choices[random.Range(0, static_cast<int>(choices.size()))];
        Switchboard::Set(chosen.service, chosen.outcomes.at(random.Range(0, static_cast<int>(chosen.outcomes.size()))));
        for (const BrokenService& broken : kBrokenServiceErrors) {
            // Without a connection, every service that needs one is broken.
            if (broken.service == chosen.service || chosen.service == LocalService::Device) {
                app.AllowError(broken.error);
            }
        }
    }

    void Restart() {
        const std::map<std::string, double> before = Holdings(app.State());
        app.Restart();
        // A quarter of 60 gives the application 15 seconds to start before its holdings are read
        // again.
        Pass(kStuckSeconds / 4);
        for (const auto& [path, owned] : Holdings(app.State())) {
            const auto kept = before.find(path);
            // Only a path found on both sides is compared, so a list that has grown since is no
            // failure. An equal or larger number passes.
            if (kept != before.end() && owned < kept->second) {
                throw PlaytestFailure(
                    fmt::format("A restart lost progress: {} went from {} to {}", path, kept->second, owned));
            }
        }
    }

    void Pass(float seconds) {
        app.Wait(seconds);
        playedSeconds += seconds;
        // An action can make the application quit. It is started again here, without comparing
        // holdings, so that the next action and Check find it running.
        if (app.HasQuit()) {
            app.Restart();
        }
    }

    void Check() {
        const Json state = app.State();
        for (const auto& [path, owned] : Holdings(state)) {
            if (owned < 0) {
                throw PlaytestFailure(fmt::format("{} is {}", path, owned));
            }
        }
        // The state must have "buttons", even if empty, since it is read without a test. A board
        // counts as a way on by its mere presence, because its cells can be dragged without any
        // button.
        const bool offersAWay = !state.Find("buttons")->AsArray().empty() || state.Find("cells");
        // Holds the last time that there was something to do. If that was at 100 s, Check still
        // passes at 160 s and throws after it.
        stuckSince = offersAWay ? playedSeconds : stuckSince;
        if (playedSeconds - stuckSince > kStuckSeconds) {
            throw PlaytestFailure(fmt::format("For {} s nothing could be tapped: {}", kStuckSeconds, state.Dump()));
        }
    }

    Vec2 AnyPoint() {
        const Vec2 size = Screen::Size();
        return {random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
    }

    TestApp app;
    RandomSource random;
    float endSeconds;
    float playedSeconds = 0;
    float stuckSince = 0;
};

} // namespace

int RunMonkey(const TestAppOptions& options, float minutes) {
    return Monkey(options, minutes).Run();
}

} // namespace palq
