/*
 * Drives two prompts that follow a level, the alarm toast and the offer of a reward for an ad, by
 * publishing match states and waiting past their delay. The table tests start the game anew for
 * each case, put one obstacle in the way, end the level and read whether the prompt is up. The
 * remaining tests cover the cool-down, the test mode that the console switches on, the payment and
 * the cancelling of a prompt that is still waiting.
 */
#include <numeric>

#include "devtools/console/DebugConsole.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/economy/AlarmToastView.hpp"
#include "game/economy/AlarmViewModel.hpp"
#include "game/economy/InstantAdRewardViewModel.hpp"
#include "game/economy/Inventory.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "scenes/economy/RewardOffersScene.hpp"
#include "services/local/Switchboard.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

constexpr int kGoldBoxLevel = 10;
// Both prompts come with a delay after the level's end, so a check made sooner would find nothing
// and prove nothing.
constexpr float kLongerThanTheDelay = 3;

/// Ends a level by its state alone, as the match publishes it, while the player is on the world map.
class RewardOffersTest : public LobbyTest {
protected:
    static void SetMatchState(MatchState state) { MatchModel::Instance->State->SetValue(ToString(state)); }

    void EndLevel(MatchState state) {
        SetMatchState(state);
        app.Wait(kLongerThanTheDelay);
    }

    // A failed ASSERT here leaves this helper only; the calling test goes on.
    void TestReward() {
        ASSERT_TRUE(DebugConsole::Instance->Execute("testreward"));
        app.Step();
    }

    static InstantAdRewardViewModel& Reward() { return *Scenes::Find<InstantAdRewardViewModel>(); }
    static bool ToastShown() { return Scenes::Find<AlarmToastView>()->Root->IsActive(); }
    static bool OfferShown() { return PerRun<RewardOfferAssets>().RewardVisibility->Value(); }
    static std::int64_t AlarmTime() { return TimeSystem::Instance().LuckyWheelRewardAlarmTime->Value(); }

    // Both lines are needed: the start level of 0 lets the low levels of these tests qualify, and
    // the flag makes an interstitial due.
    static void MakeAdsDue() {
        Settings().DynamicAutoImpressionAdsStartLevel = 0;
        GameModel::Instance->RaiseAutoImpressionAds = true;
    }
    /// The free spin is taken, so that the reward box may speak.
    static void TakeFreeSpin() { TimeSystem::Instance().ResetLuckyWheelReward(24 * 3600); }
};

TEST_F(RewardOffersTest, TheToastKeepsQuietWhereItWouldBeInTheWayAndLeavesItsCoolDownAlone) {
    struct Case {
        const char* name;
        int level;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*prepare)();
        bool shown;
    };
    const std::vector<Case> cases{{"due", 7, [] {}, true},
                                  {"gold box", kGoldBoxLevel, [] {}, false},
                                  {"interstitial due", 7, &MakeAdsDue, false},
                                  {"below its level", 3, [] {}, false},
                                  {"spin taken", 7, &TakeFreeSpin, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(c.level);
        c.prepare();
        // Read after the preparation, so that a change which the preparation itself makes to the
        // alarm time is not taken for the toast's.
        const std::int64_t before = AlarmTime();
        EndLevel(MatchState::GameClear);
        EXPECT_EQ(ToastShown(), c.shown);
        // The toast starts its cool-down exactly when it is shown; a suppressed toast that moved
        // the alarm time would cost the player the next one.
        EXPECT_EQ(AlarmTime() != before, c.shown);
    }
}

TEST_F(RewardOffersTest, TheToastComesOncePerCoolDownUnlessTestedAndGoesWithTheNextLevel) {
    StartAt(7);
    EndLevel(MatchState::GameClear);
    EXPECT_TRUE(ToastShown());
    // Preparing the next level takes the toast down at once, without a wait.
    SetMatchState(MatchState::Prepare);
    EXPECT_FALSE(ToastShown());
    EndLevel(MatchState::GameClear);
    EXPECT_FALSE(ToastShown());

    // In test mode every clear shows it, and starts the cool-down again.
    TestReward();
    const std::int64_t before = AlarmTime();
    // Moves the clock on, so that a cool-down started again can be told from the one before.
    WallClock::Jump(TimeSpan::FromSeconds(10));
    EndLevel(MatchState::GameClear);
    EXPECT_TRUE(ToastShown());
    EXPECT_GT(AlarmTime(), before);

    // One that is still on its way when the next level is prepared never comes.
    SetMatchState(MatchState::Prepare);
    SetMatchState(MatchState::GameClear);
    SetMatchState(MatchState::Prepare);
    // Waits out the delay of the clear between the two Prepare states. Had the second Prepare left
    // that toast pending, it would appear here.
    app.Wait(kLongerThanTheDelay);
    EXPECT_FALSE(ToastShown());
}

TEST_F(RewardOffersTest, TheOfferIsMadeOnlyToAPlayerWithoutBoostersWhenNothingElseWantsTheLevelsEnd) {
    struct Case {
        const char* name;
        int level;
        void (*prepare)();
        bool shown;
    };
    const std::vector<Case> cases{
        {"offered", 7, [] {}, true},
        {"owns a booster", 7, [] { IncreaseBoostItem(BoostItemType::LineCandy, 1); }, false},
        {"free spin waiting", 7, [] { TimeSystem::Instance().LuckyWheelRewardAvailable->SetValue(true); }, false},
        {"gold box", kGoldBoxLevel, [] {}, false},
        {"interstitial due", 7, &MakeAdsDue, false},
        {"no ad ready", 7, [] { Switchboard::Set(LocalService::Ads, Outcome::NoFill); }, false},
        {"below the boosters' level", 4, [] {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case without an ad leaves the service at NoFill, so each round begins by putting it
        // back.
        Switchboard::Set(LocalService::Ads, Outcome::Success);
        StartAt(c.level);
        // Comes before the case's own preparation, because the case of the waiting free spin has
        // to make the spin available again.
        TakeFreeSpin();
        c.prepare();
        EndLevel(MatchState::GameFail);
        EXPECT_EQ(OfferShown(), c.shown);
    }
    Switchboard::Set(LocalService::Ads, Outcome::Success);
}

TEST_F(RewardOffersTest, InTestModeEveryEndOfALevelOffersItWhateverTheConditions) {
    StartAt(3);
    // Level 3 with two boosters in hand fails the ordinary conditions twice over, so an offer can
    // come from the test mode alone.
    IncreaseBoostItem(BoostItemType::MovePlus, 2);
    TestReward();
    for (const MatchState end : {MatchState::GameClear, MatchState::GameFail}) {
        SCOPED_TRACE(ToString(end));
        EndLevel(end);
        EXPECT_TRUE(OfferShown());
        // Takes the offer away again, so that the second round cannot pass on what the first one
        // left.
        SetMatchState(MatchState::Prepare);
        EXPECT_FALSE(OfferShown());
    }
}

TEST_F(RewardOffersTest, TheRewardIsPaidOnceForTheBoosterShown) {
    StartAt(7);
    TakeFreeSpin();
    EndLevel(MatchState::GameClear);
    ASSERT_TRUE(OfferShown());
    // Copied by value, so the booster that was shown can still be compared after the offer has
    // been paid and the game restarted.
    const RewardItem offered = *Reward().RewardItems->Value().at(0);
    const int gold = app.Gold();

    app.Tap("WatchAd");
    app.Tap("AdFinish");
    app.Wait(1);
    // Neither another press nor another display opens the offer again.
    PerRun<RewardOfferAssets>().RewardWatchAd->Raise();
    // The offer is asked for directly here, and the wait gives it the full delay to come back
    // before the payment is counted.
    Reward().OnDisplay("");
    app.Wait(kLongerThanTheDelay);
    EXPECT_FALSE(Reward().EnableAd->Value());
    EXPECT_EQ(app.Gold(), gold + InstantAdRewardViewModel::kRewardGold);
    EXPECT_EQ(Player().MyBoostItemCounts.at(ToInt(offered.BoostItem)), 1);
    // The sum over all boosters catches a second item of another kind, which the check of the
    // offered one would miss.
    EXPECT_EQ(std::accumulate(Player().MyBoostItemCounts.begin(), Player().MyBoostItemCounts.end(), 0), 1);

    // A fresh run has to find the same gold and booster, which shows that the payment was saved.
    app.Restart();
    app.WaitUntilLoaded();
    EXPECT_EQ(app.Gold(), gold + InstantAdRewardViewModel::kRewardGold);
    EXPECT_EQ(Player().MyBoostItemCounts.at(ToInt(offered.BoostItem)), 1);
}

TEST_F(RewardOffersTest, AnOfferOnItsWayIsDroppedWhenPlayGoesOn) {
    StartAt(7);
    TakeFreeSpin();
    SetMatchState(MatchState::GameFail);
    // Playing after GameFail stands for a player who continues the level, so the offer waiting out
    // its delay has to be given up.
    SetMatchState(MatchState::Playing);
    app.Wait(kLongerThanTheDelay);
    EXPECT_FALSE(OfferShown());
}

} // namespace
} // namespace palq
