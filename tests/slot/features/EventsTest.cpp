/*
 * Covers three things that slot events lead to: the record of recent spins, the named handlers for
 * common events, and the bonus wheel with level progress. The bonus wheel tests start a round
 * through SlotEvents and let the wheel spin and close by itself, then compare the wallet's coins.
 * Several tests restart the game in the middle to see what was stored, and wait longer than a full
 * round afterwards so that a second payment would show.
 */
#include <algorithm>

#include "slot/features/FeatureTest.hpp"
#include "slot/features/GameEvents.hpp"
#include "slot/features/SlotEvents.hpp"
#include "slot/features/SlotStatistic.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Statistic : public FeatureTest {};

TEST_F(Statistic, KeepsTheLatestSpinsAndLogsTheirPayout) {
    SlotStatistic::Add(StatisticData(10, false));
    SlotStatistic::Add(StatisticData(10, 15, true, {}, {}, {}));
    const LogReader log;
    SlotStatistic::PrintStatistic();
    // Two bets of 10 make 20, and a payout of 15 is 75 percent of that.
    EXPECT_EQ(log.Count("Statistic, balance :500 ; sum bet: 20 ;sum payout: 15 ;spins: 2 ; payout %: 75"), 1);
    EXPECT_EQ(SlotStatistic::Get().back().ToString(), "Bet: 10; Win Coins: 15");

    for (int spin = 2; spin <= 10000; ++spin) {
        SlotStatistic::Add(StatisticData(spin, false));
    }
    EXPECT_EQ(SlotStatistic::Get().size(), 10000);
    // 10001 records have been added by now, so the oldest is gone. Both early records had a bet of
    // 10, and only the win of 15 tells that the second one is now in front.
    EXPECT_EQ(SlotStatistic::Get().front().bet, 10);
    EXPECT_EQ(SlotStatistic::Get().front().winCoins, 15);

    // Once every record has been replaced, they are still the latest, in order.
    for (int spin = 10001; spin <= 25000; ++spin) {
        SlotStatistic::Add(StatisticData(spin, false));
    }
    EXPECT_EQ(SlotStatistic::Get().size(), 10000);
    // Of 25000 as the latest bet, the last 10000 records reach back to 15001.
    EXPECT_EQ(SlotStatistic::Get().front().bet, 15001);
    EXPECT_EQ(SlotStatistic::Get().back().bet, 25000);
    EXPECT_TRUE(std::ranges::is_sorted(SlotStatistic::Get(), {}, &StatisticData::bet));
}

TEST_F(Statistic, StartsEmptyInEachRunUnlessSaved) {
    SlotStatistic::Add(StatisticData(10, false));
    Restart();
    EXPECT_THAT(SlotStatistic::Get(), IsEmpty());
    const LogReader log;
    SlotStatistic::PrintStatistic();
    // With no spins the percentage is zero divided by zero, which is printed as nan instead of
    // being treated as an error.
    EXPECT_EQ(log.Count("spins: 0 ; payout %: nan"), 1);

    SlotStatistic::save = true;
    SlotStatistic::Add(StatisticData(10, 4, false, {}, {}, {}));
    Step();
    Restart();
    SlotStatistic::save = true;
    // Just the record added while save was on comes back; the one added earlier without it does
    // not.
    ASSERT_EQ(SlotStatistic::Get().size(), 1);
    EXPECT_EQ(SlotStatistic::Get().front().winCoins, 4);
    SlotStatistic::Clear();
    Step();
    Restart();
    SlotStatistic::save = true;
    EXPECT_THAT(SlotStatistic::Get(), IsEmpty());
}

TEST(CommonEvents, CallEachHandlerAsOftenAsItWasAdded) {
    const Engine engine;
    std::vector<std::string> heard;
    const GameEvents::CommonEventHandler handler{Unowned{[&heard](const std::string& json) { heard.push_back(json); }}};
    GameEvents::OnCommonEvent("nobody", "{}");
    // An empty handler may be added and must not disturb the later calls.
    GameEvents::AddCommonEventHandler("bonus", {});
    GameEvents::AddCommonEventHandler("bonus", handler);
    GameEvents::AddCommonEventHandler("bonus", handler);
    GameEvents::OnCommonEvent("bonus", "1");
    // Takes away one of the two entries, so "1" is heard twice and "2" once. Removing the handler
    // from an event it was not added to leaves "bonus" alone.
    GameEvents::RemoveCommonEventHandler("bonus", handler);
    GameEvents::RemoveCommonEventHandler("other", handler);
    GameEvents::OnCommonEvent("bonus", "2");
    EXPECT_THAT(heard, ElementsAre("1", "1", "2"));
}

class BonusWheel : public FeatureTest {
protected:
    SlotEvents& StartEvents(std::vector<int> sectors = {40}) {
        wheel::FortuneWheelInstantiator& maker = Spawn<wheel::FortuneWheelInstantiator>();
        maker.fortuneWheelTemplate = WheelPaying(std::move(sectors));
        // Closes the wheel without a click, so each round ends by itself within the waits of the
        // tests.
        maker.autoClose = true;
        maker.autoCloseTime = 1;
        return Spawn<SlotEvents>([&maker](SlotEvents& events) { events.Instantiator = maker; });
    }
};

TEST_F(BonusWheel, PaysEachResultOnceAndIsAMiniGameWhileItIsUp) {
    SlotEvents& events = StartEvents();
    Step();
    EXPECT_FALSE(events.MiniGameStarted());
    for (int round = 1; round <= 3; ++round) {
        events.ShowFortuneWheel();
        EXPECT_TRUE(events.MiniGameStarted());
        // The wheel is blocked for the player from the beginning, since the round spins it without
        // a press of the button.
        EXPECT_TRUE(events.Instantiator->MiniGame()->IsBlocked());
        Wait(3.5f);
        EXPECT_FALSE(events.MiniGameStarted());
        EXPECT_EQ(Coins(), 500 + 40 * round);
    }
    Step();
    Restart();
    StartEvents();
    Wait(4);
    // Three rounds of 40 on top of 500 make 620, and no round may be repeated after the restart.
    EXPECT_EQ(Coins(), 620);
}

TEST_F(BonusWheel, OneLeftBeforeItsResultComesBackAtTheNextStartAndPaysOnce) {
    StartEvents().ShowFortuneWheel();
    Wait(1);
    Restart();
    SlotEvents& events = StartEvents();
    // The wheel left behind is shown again without a call to ShowFortuneWheel, once the new scene
    // has had some frames to start.
    Wait(0.1f);
    EXPECT_TRUE(events.MiniGameStarted());
    Wait(3.5f);
    EXPECT_EQ(Coins(), 540);

    Step();
    Restart();
    EXPECT_FALSE(StartEvents().MiniGameStarted());
    Wait(4);
    EXPECT_EQ(Coins(), 540);
}

TEST_F(BonusWheel, OneLeftDuringItsSpinStopsWhereItWouldHaveAndPaysThatOnce) {
    const std::vector<int> sectors{10, 20, 30, 40, 50, 60, 70, 80};
    SlotEvents& first = StartEvents(sectors);
    first.ShowFortuneWheel();
    Wait(1);
    ASSERT_TRUE(first.Instantiator->MiniGame()->IsSpinning());
    const int drawn = first.Instantiator->MiniGame()->NextSector()->Gold();

    Restart();
    SlotEvents& events = StartEvents(sectors);
    Wait(0.1f);
    ASSERT_TRUE(events.MiniGameStarted());
    // Whatever this run would draw.
    const Ref<wheel::WheelController> wheel = events.Instantiator->MiniGame();
    wheel->simulate = true;
    // Aims this run at the sector after the stored one. If 30 was drawn, its index 2 gives 3,
    // which pays 40; the last sector wraps round to index 0. Coins of 500 + drawn therefore prove
    // that the stored result was used.
    wheel->simPos = (std::ranges::find(sectors, drawn) - sectors.begin() + 1) % std::ssize(sectors);
    Wait(3.5f);
    EXPECT_EQ(Coins(), 500 + drawn);

    Step();
    Restart();
    EXPECT_FALSE(StartEvents(sectors).MiniGameStarted());
    Wait(4);
    EXPECT_EQ(Coins(), 500 + drawn);
}

TEST_F(BonusWheel, WithoutAnInstantiatorThereIsNoMiniGame) {
    SlotEvents& events = Spawn<SlotEvents>();
    Step();
    EXPECT_FALSE(events.MiniGameStarted());
    events.ShowFortuneWheel();
    // A missing maker is reported as one error when a wheel is asked for; merely asking whether a
    // mini game runs is allowed.
    EXPECT_EQ(TakeErrors("no instantiator"), 1);
}

TEST_F(BonusWheel, LevelProgressGoesIntoTheWallet) {
    SlotEvents& events = Spawn<SlotEvents>();
    Step();
    events.AddLevelProgress_50();
    events.AddLevelProgress(25);
    EXPECT_EQ(SlotPlayer::Instance->LevelProgress(), 75);
    events.AddLevelProgress_100();
    EXPECT_EQ(SlotPlayer::Instance->Level(), 1);
    // 75 + 100 passes the 100 needed for a level, and the surplus of 75 is dropped rather than
    // carried over.
    EXPECT_EQ(SlotPlayer::Instance->LevelProgress(), 0);
}

} // namespace
} // namespace palq::slot
