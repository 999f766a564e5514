/*
 * Drives the sheets of the local ad, review and game services as a player would: a test starts a
 * flow, lets steps or seconds pass, taps a button or posts input, and then checks callbacks,
 * visible labels and what reached the game. Input and callbacks take effect as the engine steps,
 * so the Step and Wait calls between an action and its check matter.
 */
#include "engine/render/Screen.hpp"
#include "engine/ui/Label.hpp"
#include "services/local/LocalAd.hpp"
#include "support/ServiceTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using SheetsTest = ServiceTest;

TEST_F(SheetsTest, AFullScreenAdPausesTheGameAndResumesItBeforeReporting) {
    struct Case {
        Outcome outcome;
        const char* button;
        std::vector<std::string> events;
    };
    // Only the finish button brings a reward, and the reward comes before the closing. The cases
    // without a button must end by themselves.
    for (const auto& [outcome, button, expected] : {Case{Outcome::Success, "AdFinish", {"reward", "closed"}},
                                                    {Outcome::Success, "AdClose", {"closed"}},
                                                    {Outcome::Cancelled, nullptr, {"closed"}},
                                                    {Outcome::ShowError, nullptr, {"failed"}}}) {
        Switchboard::Set(LocalService::Ads, outcome);
        std::vector<std::string> events;
        const auto note = [&](const char* name) {
            // An event that fires while the engine is still paused is noted as "while paused"
            // instead of by its name, so the comparison with the expected list also proves that
            // the game resumed first.
            return Unowned{[&, name] { events.emplace_back(engine->IsPaused() ? "while paused" : name); }};
        };
        auto ad = Services::AdMob().CreateAd(AdFormat::Rewarded);
        ad->RewardEarned.Add(note("reward"));
        ad->Closed.Add(note("closed"));
        ad->FailedToShow.Add(note("failed"));
        ad->Load("unit");
        Step();
        ad->Show();
        EXPECT_TRUE(engine->IsPaused());
        // Showing uses up the loaded ad.
        EXPECT_FALSE(ad->IsLoaded());
        // The ad object goes away while its sheet is still up, and the handlers must be called all
        // the same.
        ad.reset();

        // Two expected events occur only in the finish case, which waits the ad's full time. The
        // others stop 0.2 seconds short of it, so "AdClose" is tapped before the ad has run out.
        Wait(expected.size() == 2 ? LocalAd::kSeconds : LocalAd::kSeconds - 0.2f);
        if (button) {
            Tap(button);
        }
        EXPECT_EQ(events, expected);
        EXPECT_THAT(Pointer::TapTargets(), testing::IsEmpty());
    }
}

TEST_F(SheetsTest, TheBackKeyClosesTheSheetAndNeverReachesTheGame) {
    std::optional<ReviewErrorCode> answer;
    Services::Review().LaunchFlow({"ticket"}, Unowned{[&](ReviewErrorCode code) { answer = code; }});
    Input::PostKeyStroke(Key::Escape);
    Step();
    // The sheet takes the key, so the game does not see it even in the step in which it arrives.
    EXPECT_FALSE(Input::WentDown(Key::Escape));
    Step();
    // Dismissing the sheet still counts as an answer without error. An optional that was never set
    // would fail here.
    EXPECT_EQ(answer, ReviewErrorCode::NoError);

    // With the sheet gone the same key gets through, which shows that the sheet held it back
    // before.
    Input::PostKeyStroke(Key::Escape);
    Step();
    EXPECT_TRUE(Input::WentDown(Key::Escape));
}

TEST_F(SheetsTest, AchievementsAndScoresOnlyRiseAndNeedASignIn) {
    Reopen();
    GameServices* games = &Services::PlayGames();
    // This comes before the sign-in and must be dropped; otherwise the leaderboard below would
    // show 9,999 instead of 1,500.
    games->ReportScore("best", 9999, {});
    games->SignInSilently({});
    Step();
    games->ReportScore("best", 1500, {});
    games->ReportScore("best", 700, {});
    games->ReportProgress("first", 100, {});
    // A lower report changes nothing: "first" stays at 100 and is listed as unlocked. Increments
    // do add up, so 15 and 15 make the 30% of "second".
    games->ReportProgress("first", 10, {});
    games->IncrementAchievement("second", 15, {});
    games->IncrementAchievement("second", 15, {});

    Reopen(true);
    Local().playGames.achievements = {{"first", "First"}, {"second", "Second"}, {"third", "Third"}};
    Local().playGames.leaderboards = {{"best", "Best"}};
    // The services are fetched again and signed in again after reopening, so what the sheets list
    // below was kept from before. The names set above are matched to that progress by id.
    games = &Services::PlayGames();
    games->SignInSilently({});
    Step();
    games->ShowAchievements();
    EXPECT_THAT(ui::Label::VisibleTexts(), ElementsAre("LOCAL ACCOUNT", "Achievements", "First", "Unlocked", "Second",
                                                       "30%", "Third", "Locked", "Close"));
    Tap("AchievementsClose");
    games->ShowLeaderboards(std::nullopt);
    EXPECT_THAT(ui::Label::VisibleTexts(), IsSupersetOf({"Best", "1,500"}));
    // A score reported to one service does not turn up in the other.
    EXPECT_FALSE(Local().gameCenter.BestScore("best"));
}

TEST_F(SheetsTest, ALongListScrollsToItsEnd) {
    for (int number = 1; number <= 30; ++number) {
        Local().playGames.achievements.push_back({"id", fmt::format("Number {}", number)});
    }
    Services::PlayGames().SignInSilently({});
    Step();
    Services::PlayGames().ShowAchievements();
    EXPECT_THAT(ui::Label::VisibleTexts(), testing::Not(testing::Contains("Number 30")));

    // The pointer is put over the middle of the sheet before the wheel turns, and the wait gives
    // the list time to reach its end.
    Input::Post(input::Move{Screen::Area().Center()});
    Input::Post(input::Wheel{-30});
    Wait(1);
    EXPECT_THAT(ui::Label::VisibleTexts(), testing::Contains("Number 30"));
}

} // namespace
} // namespace palq
