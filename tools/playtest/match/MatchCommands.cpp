/*
 * Runs whole matches for script lines, for bot plans and for a speed measurement. In a bot plan,
 * PlayGames serves numbered levels, sketches and random boards, each in a new TestApp, while
 * mutations share one app and go through PlayMutation. Results are printed as one JSON line each
 * and flushed at once, so those already out remain when a later match throws. The benchmark plays
 * a fixed sketch, first without drawing and then with it.
 */
#include "playtest/match/MatchCommands.hpp"

#include <algorithm>
#include <ctime>
#include <iostream>

#include "engine/core/Strings.hpp"
#include "engine/render/Frame.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/settings/TutorialSetting.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "playtest/Script.hpp"
#include "playtest/match/Bot.hpp"
#include "playtest/match/LevelMutation.hpp"
#include "playtest/sketch/RandomSketch.hpp"
#include "playtest/sketch/Sketch.hpp"

namespace palq {
namespace {

/// Measures the processor time of this thread, which other programs on the computer do not add to.
class WorkTimer {
public:
    /// The seconds since the last call.
    double Lap() {
        const double now = Now();
        // The exchange hands back the old reading and stores the new one. The clock is read once,
        // so successive laps join without a gap.
        return now - std::exchange(last, now);
    }

private:
    static double Now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    // Starts at construction, so the first lap runs from there.
    double last = Now();
};

double Rounded(double value) {
    // Keeps three decimals: 1.23456 becomes 1.235.
    return std::round(value * 1000) / 1000;
}

/// The first and the last; no level at all for an empty text.
std::pair<int, int> LevelRange(std::string_view text) {
    if (text.empty()) {
        // A range whose end lies before its start makes the loop in RunBot run zero times.
        return {1, 0};
    }
    // A single number splits into one part, which is both front and back: "7" gives 7 to 7, and
    // "3-9" gives 3 to 9.
    const std::vector<std::string> ends = Split(text, '-');
    const std::optional<int> first = ParseInt(ends.front());
    const std::optional<int> last = ParseInt(ends.back());
    if (!first || !last || *first > *last) {
        throw PlaytestFailure(fmt::format("\"{}\" is no range of levels", text));
    }
    return {*first, *last};
}

/// A level of the usual sort, whose middle two pieces are the costliest pair there is.
constexpr std::string_view kBenchSketch = R"(
    moves 25
    colors 5
    goals Wafer, Bread, Red 60
    board
    #  .  .  .  #  .  .  .  #
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
    I  .  .  .  .  .  .  .  I
    .  .  .  @  @  .  .  .  .
    .  .  W  W  W  W  W  .  .
    .  W  W2 W2 W2 W2 W2 W  .
    B  W  W  W  W  W  W  W  B
    #  B2 B2 .  .  .  B2 B2 #
)";

void PlayBenchGames(TestApp& app, int games) {
    const MatchDriver driver(app);
    const LevelData level = ParseSketch(kBenchSketch);
    // One bot serves all the games, so its chance runs on from one to the next instead of starting
    // over.
    Bot bot(app);
    for (int game = 0; game < games; ++game) {
        driver.Open(level);
        // Columns and rows count from 0, so these are the two @ side by side in the sketch. Moving
        // a piece in the sketch means changing these cells too.
        driver.Swap({3, 4}, {4, 4});
        bot.PlayToEnd();
    }
}

/// A line for each: why the vetting refuses it, or how the bot's game ended. Throws at the first that does not end.
void RunMutations(const TestAppOptions& options, int count) {
    // Returns before the app is built, so a plan without mutations does not pay for starting one.
    if (count == 0) {
        return;
    }
    TestApp app(MatchDriver::MatchesOnly(options));
    const MatchDriver driver(app);
    const int levels = PerRun<SettingsAssets>().Game->UsableMaxLevel;
    // Seed 10 and a count of 3 give mutations 10, 11 and 12. Each printed number is the seed that
    // makes the same mutation again.
    for (std::uint64_t seed = options.seed; seed < options.seed + static_cast<std::uint64_t>(count); ++seed) {
        const int number = LevelOfMutation(seed, levels);
        const LevelMutation mutation = MutateLevel(driver.LoadLevel(number), seed);
        Json::Object line{{"mutation", seed}, {"level", number}};
        // The refusal must be looked at first, for PlayMutation uses the level without testing
        // that there is one.
        if (mutation.refusal) {
            line.emplace_back("change", mutation.change);
            line.emplace_back("refused", *mutation.refusal);
        } else {
            const Json played = PlayMutation(app, mutation);
            std::ranges::copy(played.AsObject(), std::back_inserter(line));
        }
        std::cout << Json(line).Dump() << '\n' << std::flush;
    }
}

} // namespace

void AddMatchCommands(Script& script) {
    // The handlers below keep copies of this driver, which is local to the function, but hold the
    // script by reference, so the script has to outlive them.
    const MatchDriver driver(script.App);
    script.Add("level", [driver, &script](const Words& words) {
        // Text that parses as a number is a level of the game; anything else is a sketch file
        // beside the script's sources.
        if (const std::optional<int> number = ParseInt(words.Rest())) {
            driver.Open(driver.LoadLevel(*number), *number);
        } else {
            driver.Open(LoadSketch(script.SourceDir / words.Rest()));
        }
    });
    script.Add("board", [driver, &script](const Words& words) {
        // Keeps the number of the level that is selected now, so the sketch is played in that
        // level's place.
        driver.Open(LoadSketch(script.SourceDir / words.Rest()), MatchModel::Instance->SelectLevel);
    });
    script.Add("no-tutorials", [&script](const Words&) {
        // The settings are reached through the loaded assets, so the wait must come before the
        // list is emptied.
        script.App.WaitUntilLoaded();
        PerRun<SettingsAssets>().Tutorial->Datas.clear();
    });
    script.Add("swap", [driver](const Words& words) {
        // Waits for rest before the swap as well as after it. The drag line does neither, and so
        // can reach a board in motion.
        driver.Settle();
        driver.Swap({words.Int(0), words.Int(1)}, {words.Int(2), words.Int(3)});
    });
    script.Add("drag", [driver](const Words& words) {
        driver.Drag({words.Int(0), words.Int(1)}, {words.Int(2), words.Int(3)});
    });
    script.Add("touch", [driver](const Words& words) { driver.Tap({words.Int(0), words.Int(1)}); });
    // A new bot starts from the app's seed each time, whatever an earlier autoplay has drawn.
    script.Add("autoplay", [&script](const Words&) { Bot(script.App).PlayToEnd(); });
}

Json PlayGames(TestApp& app, const LevelData& level, int number, int games) {
    const MatchDriver driver(app);
    Bot bot(app);
    WorkTimer timer;
    const Moment start(Time::SystemClock());
    Json::Array scores;
    Json::Array movesLeft;
    Json failures = Json::Object();
    for (int game = 0; game < games; ++game) {
        driver.Open(level, number);
        bot.PlayToEnd();
        const MatchModel& match = *MatchModel::Instance;
        if (match.MatchState == MatchState::GameClear) {
            scores.emplace_back(match.GameScore);
            // The counter runs down during play, so after the game it holds the moves left. Scores
            // and moves left get one entry per cleared game, in the same order.
            movesLeft.emplace_back(match.LevelData->limit_Move);
        } else {
            Json& count = failures[ToString(match.Failure)];
            // The first failure of a kind finds null and becomes 1; later ones add to it. Together
            // with the cleared games the counts make up the number of games.
            count = count.IsNull() ? 1 : count.AsInt() + 1;
        }
    }
    return Json::Object{{"games", games},
                        {"cleared", scores.size()},
                        {"scores", scores},
                        {"movesLeft", movesLeft},
                        {"failures", failures},
                        {"frames", start.ElapsedFrames()},
                        {"seconds", Rounded(timer.Lap())}};
}

void RunBot(const TestAppOptions& options, const BotPlan& plan) {
    const auto report = [&plan](TestApp& app, Json name, const LevelData& level, int number) {
        Json::Object line = PlayGames(app, level, number, plan.games).AsObject();
        // Goes to the front, so that a line opens with the level it is about.
        line.insert(line.begin(), {"level", std::move(name)});
        std::cout << Json(line).Dump() << '\n' << std::flush;
    };
    const auto [first, last] = LevelRange(plan.levels);
    for (int number = first; number <= last; ++number) {
        // Built inside the loop, so nothing that one level leaves in the app reaches the next.
        TestApp app(MatchDriver::MatchesOnly(options));
        report(app, number, MatchDriver(app).LoadLevel(number), number);
    }
    for (const std::filesystem::path& file : plan.sketches) {
        TestApp app(MatchDriver::MatchesOnly(options));
        report(app, file.stem().string(), LoadSketch(file), MatchDriver::kSketchLevel);
    }
    RunMutations(options, plan.mutations);
    TestAppOptions next = MatchDriver::MatchesOnly(options);
    // The seed goes up with the board and feeds both the sketch and the app: from seed 7, three
    // boards use 7, 8 and 9. A board can be had again alone by starting from its seed.
    for (int board = 0; board < plan.randomBoards; ++board, ++next.seed) {
        const std::string sketch = RandomSketch(next.seed);
        try {
            TestApp app(next);
            report(app, next.seed, ParseSketch(sketch), MatchDriver::kSketchLevel);
        } catch (const PlaytestFailure& failure) {
            // A random board is in no file, so the message carries its sketch along with the seed.
            throw PlaytestFailure(fmt::format("random board {}: {}\n{}", next.seed, failure.what(), sketch));
        }
    }
}

Json RunBench(const TestAppOptions& options) {
    constexpr int kUndrawnGames = 20;
    constexpr int kDrawnGames = 5;
    TestApp app(MatchDriver::MatchesOnly(options));
    DrawList list;

    // The first game fills the pools and shapes the texts.
    app.OnDraw = Unowned{[&] { BuildFrame(list); }};
    PlayBenchGames(app, 1);

    // Without a callback no frame is built, so the next measurement covers the running of the
    // matches alone.
    app.OnDraw = nullptr;
    WorkTimer timer;
    const Moment start(Time::SystemClock());
    PlayBenchGames(app, kUndrawnGames);
    // Time on the app's clock over processor time: 600 seconds played in 3 seconds of work give
    // 200. The lap also restarts the timer for the drawn frames.
    const double timesRealTime = start.Elapsed() / timer.Lap();

    std::vector<double> frameMs;
    int drawCallsMax = 0;
    app.OnDraw = Unowned{[&] {
        BuildFrame(list);
        drawCallsMax = std::max(drawCallsMax, list.DrawCalls());
        // A lap reaches from the end of the previous frame to here, so a sample holds the match's
        // own work as well as the building of the frame.
        frameMs.push_back(timer.Lap() * 1000);
    }};
    PlayBenchGames(app, kDrawnGames);
    // The callback refers to locals of this function, so it is taken off before they go.
    app.OnDraw = nullptr;

    // Both figures below need ascending order: the last entry is the worst frame, and with 1000
    // frames entry 990 is the 99th percentile. At least one frame must have been drawn.
    std::ranges::sort(frameMs);
    return Json::Object{{"timesRealTime", RoundToInt(timesRealTime)},
                        {"frameMsP99", Rounded(frameMs.at(frameMs.size() * 99 / 100))},
                        {"drawCallsMax", drawCallsMax},
                        {"worstFrameMs", Rounded(frameMs.back())}};
}

} // namespace palq
