/*
 * Checks the toolkit's helpers one by one: timers, stored values, files, splitting, layout,
 * gradient and social login. Most tests share a fixture that keeps the engine's data in a
 * temporary folder, so a restart finds what was stored before it. Time is moved by jumping the
 * wall clock and then updating the timer or letting frames pass, since a jump alone announces
 * nothing.
 */
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Frame.hpp"
#include "engine/render/Screen.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Preferences.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"
#include "support/TimeZone.hpp"
#include "toolkit/layout/ImageAspectRatioBehavior.hpp"
#include "toolkit/layout/ScreenFitters.hpp"
#include "toolkit/social/FBholder.hpp"
#include "toolkit/social/FaceBookGUIController.hpp"
#include "toolkit/text/UIGradient.hpp"
#include "toolkit/timers/DayNightTracker.hpp"
#include "toolkit/timers/GlobalTimer.hpp"
#include "toolkit/util/CollectionExtension.hpp"
#include "toolkit/util/FileWorker.hpp"
#include "toolkit/util/PrefsExtension.hpp"
#include "toolkit/util/SceneObjectExtensions.hpp"
#include "toolkit/util/StringExtension.hpp"

namespace palq::toolkit {
namespace {

using testing::ElementsAre;

struct Purse {
    std::int64_t Coins = 0;
    PALQ_JSON_FIELDS(Coins)
};

class Toolkit : public EngineTest {
protected:
    Toolkit() { Restart({.dataDir = folder.Path()}); }
    // The engine belongs to the base class and would otherwise outlive the folder, a member of
    // this class, that holds its data. Resetting it here ends it first.
    ~Toolkit() override { engine.reset(); }

    TempFolder folder;
};

TEST_F(Toolkit, ATimerSurvivesARestartAndPassesOnce) {
    // The arguments are days, hours, minutes and seconds. The expected values count the 90 minutes
    // as 60, so the timer lasts two hours, or 7200 seconds. The timer made after the restart gives
    // only the name and must pick up the stored end.
    const GlobalTimer started("gift", 0, 1, 90, 0);
    Restart(engine->OptionsForRestart());

    GlobalTimer timer("gift");
    std::vector<double> spans;
    timer.TimePassedEvent.Add(Unowned{[&](double span, double) { spans.push_back(span); }});
    WallClock::Jump(TimeSpan::FromSeconds(61));
    timer.Update();
    EXPECT_EQ(fmt::format("{}:{}:{}", timer.RestTime().hours, timer.RestTime().minutes, timer.RestTime().seconds),
              "1:58:59");

    // Half a second short of a whole minute reads as that minute.
    WallClock::Jump(TimeSpan::FromSeconds(59.4));
    // 7200 - 61 - 59.4 leaves 7079.6 seconds. Cutting off the fraction would read 1:57:59;
    // rounding gives 7080, which is 1:58:00.
    timer.Update();
    EXPECT_EQ(fmt::format("{}:{}:{}", timer.RestTime().hours, timer.RestTime().minutes, timer.RestTime().seconds),
              "1:58:0");

    WallClock::Jump(TimeSpan::FromDays(1));
    // The second update must stay silent. The one span reported is the timer's full length, 7200,
    // not the day and more that went by, and the stored timer is gone afterwards.
    timer.Update();
    timer.Update();
    EXPECT_THAT(spans, ElementsAre(7200));
    EXPECT_FALSE(GlobalTimer::Exist("gift"));
}

TEST_F(Toolkit, ATimerLastsItsHoursOfRealTimeAcrossAChangeOfSummerTimeAndReadsOneStoredInLocalTime) {
    const TimeZone berlin(kBerlin);
    for (const DateTime change : {kSummerTimeBegins, kSummerTimeEnds}) {
        SCOPED_TRACE(change.Format("yyyy/MM/dd"));
        // Starting half an hour before the change puts it inside the span of both timers. A length
        // taken from local clock times would then be an hour off, which the checks just before and
        // after the third and fourth hour would show.
        Restart({.dataDir = folder.Path(), .clockStart = change - TimeSpan::FromMinutes(30), .clockKeepsZone = true});
        const GlobalTimer started("gift", 0, 4, 0, 0);
        // As it was kept before: in local time, without the mark of UTC.
        const auto local = [](DateTime utc) { return utc.ToLocalTime().Format("MM/dd/yyyy HH:mm:ss"); };
        const DateTime now = DateTime::UtcNow();
        Preferences::SetString("old_startTick", local(now));
        Preferences::SetString("old_endTick", local(now.AddHours(3)));
        Preferences::SetString("old_lastTick", local(now));
        Restart(engine->OptionsForRestart());

        GlobalTimer timer("gift");
        GlobalTimer old("old");
        for (const auto& [hours, passed] : {std::pair{2.99, false}, {3.01, false}, {3.99, false}, {4.01, true}}) {
            // The hours count from the common start, so each jump covers just what is missing to
            // the next check: 3.01 after 2.99 moves the clock by 0.02 hours.
            WallClock::Jump(now.AddHours(hours) - DateTime::UtcNow());
            timer.Update();
            old.Update();
            EXPECT_EQ(timer.IsTimePassed(), passed) << hours;
            EXPECT_EQ(old.IsTimePassed(), hours > 3) << hours;
        }
    }
}

TEST_F(Toolkit, ATimersListenerMayReplaceIt) {
    auto timer = std::make_unique<GlobalTimer>("gift", 0, 0, 0, 1);
    // The assignment destroys the timer whose Update is still running. After calling its
    // listeners, Update must therefore not touch its own members, nor remove the entry that the
    // new timer has stored under the same name.
    timer->TickRestSecondsEvent.Add(Unowned{[&] { timer = std::make_unique<GlobalTimer>("gift", 1, 0, 0, 0); }});
    WallClock::Jump(TimeSpan::FromSeconds(2));
    timer->Update();
    EXPECT_TRUE(GlobalTimer::Exist("gift"));
}

TEST_F(Toolkit, DayAndNightAreAnnouncedAsTheyChange) {
    std::string trace;
    auto& tracker = Spawn<DayNightTracker>();
    tracker.DayEvent.Add(Unowned{[&] { trace += "day "; }});
    tracker.NightEvent.Add(Unowned{[&] { trace += "night "; }});
    // The jumps add up to 0, 11, 12, 16 and 17 hours. Five looks give three announcements, so a
    // look that finds no change must add nothing.
    for (const int hours : {0, 11, 1, 4, 1}) {
        WallClock::Jump(TimeSpan::FromHours(hours));
        Wait(1.1f);
    }
    EXPECT_EQ(trace, "day night day ");
}

TEST_F(Toolkit, StoredValuesComeBackAndBadOnesGiveTheDefault) {
    // The largest 64-bit value shows a detour through a narrower type or a double, which cannot
    // hold it exactly. The defaults below differ from what is stored, so one cannot pass for the
    // other.
    PrefsExtension::SetLong("coins", INT64_MAX);
    PrefsExtension::SetObject("purse", Purse{7});
    Preferences::SetString("bad", "abc");
    EXPECT_EQ(PrefsExtension::GetLong("coins", 0), INT64_MAX);
    EXPECT_EQ(PrefsExtension::GetLong("bad", 5), 5);
    EXPECT_EQ(PrefsExtension::GetObject("purse", Purse{1}).Coins, 7);
    EXPECT_EQ(PrefsExtension::GetObject("bad", Purse{1}).Coins, 1);
}

TEST_F(Toolkit, AFileIsReadOnlyAsTheRecordAskedForAndACorruptOneCanBeDeleted) {
    const auto file = folder.Path() / "purse";
    FileWorker::SaveDataToAppPersist("purse", Purse{9});
    EXPECT_EQ(FileWorker::LoadDataFromFile<Purse>(file, true).value().Coins, 9);

    Files::Replace(file, "abc");
    EXPECT_THAT(FileWorker::GetChecksum(file), testing::StartsWith("BA7816BF8F01CFEA"));
    // This is well-formed JSON with text where a number belongs. It must be refused as well, and
    // the flag given to the load then has the file deleted.
    FileWorker::SaveToTextFile(file, {R"({"Coins":"many"})"});
    EXPECT_FALSE(FileWorker::LoadDataFromFile<Purse>(file, true));
    EXPECT_FALSE(exists(file));
}

TEST(Extensions, SplitListsAndLines) {
    const std::vector list{1, 2, 3};
    // The element at the index goes to the first part. An index past either end is no error: it
    // leaves one part empty and the other with the whole list.
    EXPECT_THAT(CollectionExtension::Split(list, 0), ElementsAre(ElementsAre(1), ElementsAre(2, 3)));
    EXPECT_THAT(CollectionExtension::Split(list, 5), ElementsAre(list, ElementsAre()));
    EXPECT_THAT(CollectionExtension::Split(list, -4), ElementsAre(ElementsAre(), list));
    // "\r\n" is one break and a lone "\r" is another, which makes the empty line; the break at the
    // end starts no further line.
    EXPECT_THAT(StringExtension::GetLines("a\r\n\rb\n"), ElementsAre("a", "", "b"));
}

TEST_F(Toolkit, ObjectsFollowTheScreensShape) {
    auto& keyed = Spawn<ImageAspectRatioBehavior>();
    keyed.ratios = {{0.75f, 2, {0, 10, 0}}, {0.5f, 1, {0, 0, 0}}};
    auto& scaler = Spawn<SceneScaler>();
    scaler.Height_Width = 0;
    Step();
    // 1.25 is a quarter of the way from scale 1 at ratio 0.5 to scale 2 at 0.75, which puts the
    // screen's width at 0.5625 of its height.
    EXPECT_FLOAT_EQ(keyed.Object().LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(scaler.Object().LocalScale().x, 0.75f);

    // The new shape, 1250 / 1000 = 1.25, lies beyond the last key. The line from 2 at 0.75 to 4 at
    // 1 is carried on for another 0.25, which gives 6.
    keyed.ratios.push_back({1, 4, {0, 0, 0}});
    Screen::SetSize({1250, 1000});
    Step();
    EXPECT_FLOAT_EQ(keyed.Object().LocalScale().x, 6);
    EXPECT_FLOAT_EQ(scaler.Object().LocalScale().x, 1);
}

TEST_F(Toolkit, AGradientColoursAWidgetFromSideToSide) {
    Spawn<Camera>([](Camera& camera) { camera.IsMain = camera.ShowsLayoutPixels = true; });
    SceneObject::Create("Bar").Add<ui::Image>(Sprite("white-disc")).Object().Add<UIGradient>();
    DrawList list;
    BuildFrame(list);
    // Without vertices the loop below would pass without having compared anything.
    ASSERT_FALSE(list.Vertices().empty());
    for (const DrawList::ScreenVertex& vertex : list.Vertices()) {
        EXPECT_EQ(vertex.color[0], vertex.position.x < Screen::Size().x / 2 ? 0 : 255);
    }
}

TEST_F(Toolkit, TheSocialLoginSignsInOnlyThroughItsClient) {
    FBholder& holder = Spawn<FBholder>();
    auto& panel = Spawn<FaceBookGUIController>();
    panel.connectString = "Connect";
    panel.disConnectString = "Log out";
    panel.loginText = panel.Object().Add<ui::Label>();
    panel.fbName = panel.Object().AddChild("Name").Add<ui::Label>();
    std::vector<bool> answers;
    FBholder::LoginEvent->Add({&panel, [&answers](bool logined, const std::string&) { answers.push_back(logined); }});
    Step();
    // signIn is not set yet. The click must still be answered, with the first false in answers,
    // and leave the user logged out.
    panel.FaceBook_Click();
    EXPECT_EQ(panel.loginText->Text, "Connect");
    EXPECT_FALSE(FBholder::LastSessionLogined());

    bool accepts = false;
    // The client answers within the call and reads accepts by reference, so setting the variable
    // later changes the next answer.
    holder.signIn = {&holder, [&accepts](const Callback<bool, const std::string&>& done) { done(accepts, "Ada"); }};
    panel.FaceBook_Click();
    EXPECT_EQ(panel.loginText->Text, "Connect");
    accepts = true;
    panel.FaceBook_Click();
    EXPECT_EQ(panel.loginText->Text, "Log out");
    EXPECT_EQ(panel.fbName->Text, "Ada");
    EXPECT_TRUE(FBholder::IsLogined() && FBholder::LastSessionLogined());
    // A click while logged in logs out.
    panel.FaceBook_Click();
    EXPECT_EQ(panel.loginText->Text, "Connect");
    EXPECT_EQ(panel.fbName->Text, "");
    EXPECT_FALSE(FBholder::IsLogined() || FBholder::LastSessionLogined());
    // Three attempts to sign in give three answers; logging out adds none.
    EXPECT_EQ(answers, (std::vector{false, false, true}));
}

} // namespace
} // namespace palq::toolkit
