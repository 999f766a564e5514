/*
 * Drives the whole game through TestApp and checks what startup leaves behind: the loaded event,
 * the signed-in user, the applied remote settings, the first grant of items and the two reward
 * timers. The local services take their outcomes from Switchboard, a published text or a file in
 * the data folder, so a test sets these before it waits for the load. Listeners are likewise
 * registered before WaitUntilLoaded, or the raise they count would have passed. The splash,
 * singleton, enum and kernel tests do without TestApp and use the engine fixture or none at all.
 */
#include "engine/desktop/Desktop.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/storage/Files.hpp"
#include "game/core/boot/PersistentObjects.hpp"
#include "game/core/boot/Singleton.hpp"
#include "game/core/boot/Splash.hpp"
#include "game/core/kernel/Kernel.hpp"
#include "game/core/level/LevelCheck.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/BiosSettings.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/time/StoredTicks.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/core/util/EnumTools.hpp"
#include "game/flow/GameModel.hpp"
#include "playtest/Script.hpp"
#include "playtest/TestApp.hpp"
#include "scenes/boot/StartupScenes.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "services/local/LocalServices.hpp"
#include "services/local/Switchboard.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"
#include "support/TimeZone.hpp"

namespace palq {
namespace {

// The listener keeps a reference to the caller's counter, so that counter has to outlive every
// later raise of the event.
void CountRaises(const Ref<GameEvent>& event, int& count) {
    event->RegisterListener(Unowned{[&count] { ++count; }});
}

// Gives a number to compare with an earlier one; the test takes it before and after the load
// instead of expecting an absolute count.
std::size_t UserDocuments() {
    return PerRun<LocalServices>().documents.FindNow({.collection = "Users"}).size();
}

TEST(Startup, CompletesOnceHoweverSignInAndTheRemoteFetchGo) {
    for (const Outcome outcome : {Outcome::Success, Outcome::Error, Outcome::Cancelled, Outcome::Late}) {
        SCOPED_TRACE(Switchboard::NameOf(outcome));
        TestApp app;
        app.AllowError("SignInAnonymouslyAsync");
        // Both services get the same outcome in a round, so the loop covers four joint cases and
        // not each mix of the two.
        Switchboard::Set(LocalService::SignIn, outcome);
        Switchboard::Set(LocalService::RemoteConfig, outcome);
        const auto usersBefore = UserDocuments();
        int completions = 0;
        CountRaises(PerRun<StartupAssets>().SystemLoaded, completions);
        app.WaitUntilLoaded();

        EXPECT_EQ(completions, 1);
        EXPECT_EQ(PerRun<LocalServices>().analytics.Events("app_start").size(), 1U);
        // A late answer still counts as a sign-in, so Late must end with a user and a stored
        // document just as Success does.
        const bool signedIn = outcome == Outcome::Success || outcome == Outcome::Late;
        EXPECT_EQ(PerRun<LocalServices>().documents.ReadNow("Users", "").exists, false);
        // The user is looked up in each outcome but value() is reached only when one is expected,
        // since there is none to take after an error or a cancelled sign-in.
        if (const auto user = PerRun<LocalServices>().auth.CurrentUser(); signedIn) {
            EXPECT_TRUE(PerRun<LocalServices>().documents.ReadNow("Users", user.value().id).exists);
            EXPECT_GT(UserDocuments(), usersBefore);
        }
    }
}

TEST(Startup, StopsAtTheWarningBoxWhenADependencyIsMissing) {
    TestApp app;
    app.AllowError("Could not resolve all Firebase dependencies");
    Switchboard::Set(LocalService::Dependencies, Outcome::Error);
    // A fixed wait takes the place of WaitUntilLoaded, because here the load is expected not to
    // finish.
    app.Wait(10);
    EXPECT_FALSE(Scenes::IsLoaded(kGameScene));

    // Confirming the warning does two things, and both are checked: it opens one page outside the
    // game and then quits.
    app.Tap("Confirm");
    EXPECT_EQ(Desktop::OpenedUrls().size(), 1U);
    EXPECT_TRUE(app.HasQuit());
}

TEST(Startup, AppliesRemoteValuesAndGivesTheConsoleToAListedAdminOnly) {
    TestApp app;
    app.WaitUntilLoaded();
    // The id comes from the first run and is put into the second case's admin list, so that case
    // also relies on the same user being signed in again after a restart.
    const std::string me = PerRun<LocalServices>().auth.CurrentUser().value().id;
    // Each text is pasted in as the value of development_configs. The last one is a JSON string
    // where an object belongs; the configuration around it stays readable, so its move percentage
    // of 70 must apply even though the console stays off.
    const std::vector<std::pair<std::string, int>> cases{
        {R"({"admin_user_ids":["someone"]})", 0},
        {R"({"admin_user_ids":["someone",")" + me + R"("]})", 1},
        {R"("not json")", 0},
    };
    for (const auto& [configs, expected] : cases) {
        SCOPED_TRACE(configs);
        // Published before the restart, because it is the next start that takes the values up.
        PerRun<LocalServices>().remoteConfig.Publish(R"({"limit_move_percent":70,"development_configs":)" + configs +
                                                     "}");
        app.Restart();
        int consoles = 0;
        // Registered between the restart and the load, so that it counts what this start raises.
        CountRaises(PerRun<StartupAssets>().EnableDebugConsole, consoles);
        app.WaitUntilLoaded();
        EXPECT_EQ(consoles, expected);
        EXPECT_EQ(PerRun<SettingsAssets>().Game->LimitMovePercent, 70);
    }
}

TEST(Startup, RefusesRemoteValuesOutsideTheirFieldsAndAHugeConfigurationAndKeepsALevelWithinItsMoves) {
    const TempFolder folder;
    struct Case {
        std::string config;
        std::int64_t percent;
        double adSeconds;
        std::int64_t adsFromLevel;
        // Of level 13, whose file gives it 18.
        int moves;
    };
    // The spaces serve only to bring the first configuration above 100,000 bytes. Its 50 percent
    // must then not be seen in the settings.
    const std::string padding(100'000, ' ');
    // One too large to be a configuration is not fetched, and the last that was stands: here the authored values.
    const Case cases[] = {
        {R"({"limit_move_percent": 50,)" + padding + "}", 100, 120, 12, 18},
        {R"({"limit_move_percent": 9223372036854775807})", 100, 120, 12, 18},
        {R"({"limit_move_percent": -50, "auto_impression_ads_duration": -1, "auto_impression_ads_start_level": 0})",
         100, 120, 12, 18},
        {R"({"limit_move_percent": 1.5, "auto_impression_ads_duration": 1e308, "native_ads_refresh_duration": "x"})",
         100, 120, 12, 18},
        {R"({"limit_move_percent": 9900, "auto_impression_ads_duration": 30, "auto_impression_ads_start_level": 20})",
         9900, 30, 20, LevelBounds::kMostMoves},
        {R"({"limit_move_percent": 1})", 1, 120, 12, 1},
    };
    for (const Case& remote : cases) {
        SCOPED_TRACE(remote.config.substr(0, 100));
        Files::Replace(folder.Path() / "remote-config.json", remote.config);
        // Every case opens a new app on the same folder, so what one case left there is present in
        // the next. The last case names the percentage alone and expects 120 and 12 again, not the
        // 30 and 20 that the case before it applied.
        TestApp app({.dataDir = folder.Path()});
        app.RestartAtLevel(13);
        const GameSettings& settings = *PerRun<SettingsAssets>().Game;
        EXPECT_EQ(settings.LimitMovePercent, remote.percent);
        EXPECT_EQ(settings.DynamicAutoImpressionAdsDuration, remote.adSeconds);
        // The one case that sends this duration sends a text instead of a number, so the value in
        // use must equal the authored one throughout.
        EXPECT_EQ(settings.DynamicNativeAdsRefreshDuration, settings.NativeAdsRefreshDuration);
        EXPECT_EQ(settings.DynamicAutoImpressionAdsStartLevel, remote.adsFromLevel);
        // Moves can be read only once a level is being prepared, so the script opens stage 13 from
        // the map and runs until that popup is up.
        Script script(app);
        script.RunLine("no-tutorials");
        script.RunLine("tap Stage13");
        script.RunLine("until popups Prepare");
        // With 18 moves in the file, 100 percent leaves 18. 9900 percent would make 1782 and is
        // held at the upper bound, and 1 percent would make 0.18 and is raised to 1, so the level
        // can still be played.
        EXPECT_EQ(app.State().Find("moves")->AsInt(), remote.moves);
    }
    // The padding alone is 100,000 bytes, so a copy of the oversized configuration stored at its
    // full length would break this bound.
    EXPECT_LT(std::filesystem::file_size(folder.Path() / "palq.db"), 100'000U);
}

TEST(Startup, TellsThePlayerWhenTheWorldIsMissing) {
    TestApp app({.prepare = [] { PerRun<SettingsAssets>().Game->DataSetName = "Nowhere"; }});
    app.AllowError("the world \"Nowhere\" cannot be loaded");
    app.Tap("Confirm");
    // The shell has not left its first state, so the failed load did not let the player through to
    // the map.
    EXPECT_EQ(PerRun<ShellAssets>().State->Value(), "Start");
    EXPECT_TRUE(app.HasQuit());
}

// The same counts are expected in both runs: a grant repeated on the second start would show 6, 6,
// 6 in place of 3, 3, 3. The analytics property must change from True to False at the same time.
TEST(Startup, GivesPowerItemsOnTheFirstStartOnlyAndReportsWhichStartItIs) {
    TestApp app;
    for (const char* firstPlay : {"True", "False"}) {
        app.WaitUntilLoaded();
        EXPECT_THAT(GameModel::Instance->GameData.MyPowerItemCounts, testing::ElementsAre(3, 3, 3));
        EXPECT_EQ(PerRun<LocalServices>().analytics.UserProperties().at("app_first_play"), firstPlay);
        app.Restart();
    }
}

using SplashScreen = EngineTest;

TEST_F(SplashScreen, ShowsItsLogosInTurnAndLeavesTheLast) {
    const auto logo = [] { return SplashLogo{SceneObject::Create("Logo"), 1}; };
    Splash& splash = Spawn<Splash>([&](Splash& made) {
        // One event stands in for both the start and the end, as the test looks at the logos and
        // not at the raises.
        made.OnSplashStartEvent = made.OnSplashEndEvent = Asset::Create<GameEvent>("Splash");
        made.BiosSettings = MakeVariable<BiosSettings>("Bios", {.DisplaySplash = true});
        made.SystemLogo = logo();
        made.ExtraLogos = {logo(), logo()};
    });
    splash.StartSplash();
    // One digit for each logo, the system logo first. Each logo is given 1, and the samples fall
    // at 0.5, 1.5, 2.5 and 3.5 seconds, in the middle of a turn and clear of the changeover. The
    // fourth sample lies after the last turn and still expects the last logo.
    for (const char* expected : {"100", "010", "001", "001"}) {
        Wait(0.5f);
        EXPECT_EQ(fmt::format("{:d}{:d}{:d}", splash.SystemLogo.Target->IsActive(),
                              splash.ExtraLogos[0].Target->IsActive(), splash.ExtraLogos[1].Target->IsActive()),
                  expected);
        Wait(0.5f);
    }
}

// A type that nothing else places in a scene, so the counts below depend on this test alone.
class Lonely final : public Singleton<Lonely> {};

using BootObjects = EngineTest;

TEST_F(BootObjects, ASingletonIsFoundOrMadeOnceAndMadeAgainAfterItsObjectIsGone) {
    SceneObject& placed = SceneObject::Create("Placed");
    const Lonely& own = placed.Add<Lonely>();
    // Instance must return the component already in the scene and not make a second one beside it.
    EXPECT_EQ(&Lonely::Instance(), &own);
    placed.Destroy();
    // A step follows each removal before the singleton is asked for again, so that the object is
    // really gone by then.
    Step();

    Lonely::Instance();
    Lonely::Instance();
    EXPECT_EQ(Scenes::FindAll<Lonely>().size(), 1);
    // The made one is listed among the objects kept across scene loads; a second sweep skips those already gone.
    PersistentObjects::DestoryAll();
    Step();
    PersistentObjects::DestoryAll();
    Step();
    EXPECT_TRUE(Scenes::FindAll<Lonely>().empty());
    // After the sweep the singleton is made afresh; a pointer kept to the removed one would leave
    // the count at zero.
    Lonely::Instance();
    EXPECT_EQ(Scenes::FindAll<Lonely>().size(), 1);
}

TEST(RewardTimers, CoolDownAcrossARestartAndComeBackByTheClock) {
    TestApp app;
    app.WaitUntilLoaded();
    EXPECT_TRUE(TimeSystem::Instance().LuckyWheelRewardAvailable->Value());
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Below an hour the hours are left out, so
    // 59 seconds read "00:59" and not "00:00:59".
    EXPECT_EQ(TimeSystem::Instance().ResetLuckyWheelReward(3725), "01:02:05");
    EXPECT_EQ(TimeSystem::Instance().ResetFreeReward(59), "00:59");

    app.Restart();
    app.WaitUntilLoaded();
    const TimeSystem& timers = TimeSystem::Instance();
    EXPECT_FALSE(timers.FreeRewardAvailable->Value());
    // The single ResetFreeReward before the restart moved the index on from the first row, and
    // that step has to be stored along with the time.
    EXPECT_EQ(GameModel::Instance->GameData.FreeRewardNowIndex, 1);

    // One minute covers the 59 seconds of the free reward but not the 3725 of the wheel, which
    // shows that the two timers run apart.
    WallClock::Jump(TimeSpan::FromMinutes(1));
    app.Wait(1);
    EXPECT_TRUE(timers.FreeRewardAvailable->Value());
    EXPECT_FALSE(timers.LuckyWheelRewardAvailable->Value());

    EXPECT_FALSE(TimeSystem::IsAdsFreeAlarmShow());
    WallClock::Jump(TimeSpan::FromDays(2));
    EXPECT_TRUE(TimeSystem::IsAdsFreeAlarmShow());
}

/// Moves the wall clock to `at` and lets the timers look once, and says whether the free spin and the free reward are
/// there then.
std::pair<bool, bool> AvailableAfter(TestApp& app, DateTime at) {
    // Waiting takes time of its own: a check begun 2 seconds before a moment ends about 0.9
    // seconds before it. That is why the callers below step back by 2 seconds and not by 1.
    constexpr float kOnePoll = 1.1f;
    // Jump takes a distance, so the target is turned into one from the present moment.
    WallClock::Jump(at - DateTime::UtcNow());
    app.Wait(kOnePoll);
    const TimeSystem& timers = TimeSystem::Instance();
    return {timers.LuckyWheelRewardAvailable->Value(), timers.FreeRewardAvailable->Value()};
}

TEST(RewardTimers, ACoolDownLastsItsHoursOfRealTimeAcrossAChangeOfSummerTime) {
    constexpr int kFourHours = 4 * 3600;
    const TimeZone berlin(kBerlin);
    // Each round starts half an hour before the change, so the four hours span it. Reckoned in
    // local time, the reward would come an hour early when summer time begins, since the clocks
    // skip ahead, and an hour late when it ends. The check just before four hours catches the
    // first and the check at four hours the second.
    for (const DateTime change : {kSummerTimeBegins, kSummerTimeEnds}) {
        SCOPED_TRACE(change.Format("yyyy/MM/dd"));
        TestApp app({.clockKeepsZone = true});
        app.WaitUntilLoaded();
        WallClock::Set(change - TimeSpan::FromMinutes(30), true);
        const DateTime started = DateTime::UtcNow();
        TimeSystem::Instance().ResetLuckyWheelReward(kFourHours);
        TimeSystem::Instance().ResetFreeReward(kFourHours);

        EXPECT_EQ(AvailableAfter(app, started.AddHours(2)), std::pair(false, false));
        // The restart in mid cool-down makes the later checks depend on the stored moments and not
        // on those held in memory.
        app.Restart();
        app.WaitUntilLoaded();
        EXPECT_EQ(AvailableAfter(app, started.AddHours(4).AddSeconds(-2)), std::pair(false, false));
        EXPECT_EQ(AvailableAfter(app, started.AddHours(4)), std::pair(true, true));
    }
}

TEST(RewardTimers, ASaveFromBeforeKeepsTheMomentsThatItStoredInLocalTime) {
    const TimeZone berlin(kBerlin);
    TestApp app({.clockKeepsZone = true});
    app.WaitUntilLoaded();
    // Berlin is one or two hours ahead of UTC, so local ticks taken for UTC would put the reward
    // off by that much and fail the check at the due moment.
    const DateTime due = DateTime::UtcNow().AddHours(2);
    PlayerPrefsModel::SetLong("LuckyWheelRewardTime", due.ToLocalTime().ticks);
    PlayerPrefsModel::SetLong("FreeRewardTime", due.ToLocalTime().ticks);
    // Without this key the start takes the stored moments for local time and converts them. Were
    // it left in place, the two values written above would be read as UTC.
    PlayerPrefsModel::DeleteKey(StoredTicks::kInUtcKey);

    app.Restart();
    app.WaitUntilLoaded();
    EXPECT_EQ(AvailableAfter(app, due.AddSeconds(-2)), std::pair(false, false));
    EXPECT_EQ(AvailableAfter(app, due), std::pair(true, true));
    app.Restart();
    app.WaitUntilLoaded();
    EXPECT_EQ(AvailableAfter(app, due.AddSeconds(2)), std::pair(true, true));
    // The second restart must not convert again. Another conversion would move the moment an hour
    // or two earlier, and the rewards would still be available, so this comparison of ticks is
    // what would reveal it.
    EXPECT_EQ(PlayerPrefsModel::GetLong("LuckyWheelRewardTime"), due.ticks);
}

// Declared out of order, with gaps and a negative value, so that stepping by declaration order or
// by adding one would give other results.
PALQ_ENUM(Turn, South = 5, North = -1, East = 2);

TEST(EnumStepping, GoesRoundInAscendingOrder) {
    EXPECT_EQ(Extensions::Next(Turn::North), Turn::East);
    EXPECT_EQ(Extensions::Next(Turn::South), Turn::North);
    EXPECT_EQ(Extensions::Before(Turn::North), Turn::South);
    // 9 is no enumerator. By value the order is -1, 2, 5, so stepping on from 9 wraps round to
    // North and stepping back gives South, the highest.
    EXPECT_EQ(Extensions::Next(static_cast<Turn>(9)), Turn::North);
    EXPECT_EQ(Extensions::Before(static_cast<Turn>(9)), Turn::South);
}

using DormantKernel = EngineTest;

TEST_F(DormantKernel, BindsUnderTheRootMountWhichOnlyRootMayWriteTo) {
    Kernel& kernel = Kernel::Instance();
    kernel.Bind("/app/data/resources", "/bound");
    // Bind adds the new mount at the end of the list, which is why the last one is examined.
    const FileSystemMount& bound = kernel.Mounts().back();
    EXPECT_EQ(bound.FileSystem->GetType(), FileSystemType::Raw);
    EXPECT_TRUE(bound.Permission.HasUserPermission("Root", Permission::Read | Permission::Write));
    EXPECT_FALSE(bound.Permission.HasUserPermission("Guest", Permission::Read | Permission::Write));
    EXPECT_THROW(kernel.FileSystems.Mount(FileSystemType::WebRequest), std::out_of_range);
}

} // namespace
} // namespace palq
