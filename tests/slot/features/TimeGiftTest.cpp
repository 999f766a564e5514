/*
 * Tests a gift of coins that falls due every twenty minutes, with a HUD that shows either the gift
 * button or the countdown. Time is moved by jumping the wall clock and stepping a frame, after
 * which the HUD is expected to have switched. A click goes through the HUD to the controller,
 * which decides whether anything is due, pays the wallet and begins the next countdown.
 */
#include "engine/core/Random.hpp"
#include "slot/features/FeatureTest.hpp"
#include "slot/features/TimeGiftController.hpp"
#include "slot/features/TimeGiftGUIController.hpp"
#include "support/TimeZone.hpp"
#include "toolkit/effects/GUIFlyer.hpp"

namespace palq::slot {
namespace {

const Template kFlyer{"Flyer", [](SceneObject& root) { root.Add<toolkit::GUIFlyer>().text = root.Add<ui::Label>(); }};

class TimeGift : public FeatureTest {
protected:
    /// The scene binds the gift button to the HUD, as the HUD also does by itself.
    TimeGiftGUIController& StartGift(bool countGlobalTime = false) {
        Spawn<TimeGiftController>([=](TimeGiftController& gift) { gift.countGlobalTime = countGlobalTime; });
        TimeGiftGUIController& hud = Spawn<TimeGiftGUIController>([](TimeGiftGUIController& made) {
            made.giftButton = made.Object().AddChild("Gift").Add<ui::Button>();
            // With the HUD's own binding, one click reaches ApplyReward twice. The tests therefore
            // depend on the second call paying nothing.
            made.giftButton->Clicked.Add({&made, &TimeGiftGUIController::ApplyReward});
            made.timerGroup = made.Object().AddChild("Countdown");
            made.timerText = made.timerGroup->Add<ui::Label>();
            made.guiFlyerTemplate = kFlyer;
        });
        Step(2);
        return hud;
    }

    static bool ShowsGift(const TimeGiftGUIController& hud) {
        // Exactly one of the two must be visible; both or neither fails here, whichever answer the
        // caller expects.
        EXPECT_NE(hud.giftButton->Object().IsActive(), hud.timerGroup->IsActive());
        return hud.giftButton->Object().IsActive();
    }
};

TEST_F(TimeGift, ItsCountdownIsRightInAZoneAwayFromUtc) {
    const TimeZone berlin(kBerlin);
    // The fixture has already started an engine before the zone was set, so it is started again
    // with a clock that keeps the zone.
    EngineTest::Restart({.dataDir = folder.Path(), .clockKeepsZone = true});
    StartWallet();
    StartGift();
    // Back in the lobby, the countdown is read from the timer's stored end.
    Restart();
    EXPECT_EQ(StartGift().timerText->Text, "20:00");
}

TEST_F(TimeGift, ComesEveryTwentyMinutesWithTenToNineteenCoins) {
    TimeGiftGUIController& hud = StartGift();
    EXPECT_FALSE(ShowsGift(hud));
    WallClock::Jump(TimeSpan::FromSeconds(1));
    Step();
    EXPECT_EQ(hud.timerText->Text, "19:59");

    std::set<std::int64_t> gifts;
    std::int64_t before = 0;
    // The amounts are random, and sixty rounds make it very likely that both 10 and 19 turn up.
    // The set is sorted, so its first and last entries are the smallest and largest gift.
    for (int round = 0; round < 60; ++round) {
        WallClock::Jump(TimeSpan::FromMinutes(19));
        Step();
        ASSERT_FALSE(ShowsGift(hud));
        WallClock::Jump(TimeSpan::FromMinutes(1));
        Step();
        ASSERT_TRUE(ShowsGift(hud));

        before = Coins();
        hud.giftButton->Clicked();
        gifts.insert(Coins() - before);
        ASSERT_FALSE(ShowsGift(hud));
    }
    EXPECT_EQ(*gifts.begin(), 10);
    EXPECT_EQ(*gifts.rbegin(), 19);
    // Flyers are added behind the button and the countdown, so the last child belongs to the
    // latest gift. Once they have flown, the count is back to those two.
    const Ref<ui::Label> flyer = hud.Object().Child(hud.Object().ChildCount() - 1).Get<ui::Label>();
    EXPECT_EQ(flyer->Text, fmt::format("+{}", Coins() - before));
    WallClock::Jump(TimeSpan::FromSeconds(1));
    Wait(2);
    EXPECT_EQ(hud.timerText->Text, "19:58");
    EXPECT_EQ(hud.Object().ChildCount(), 2);
}

TEST_F(TimeGift, PaysOnlyAGiftThatIsDueAndOnlyOnce) {
    TimeGiftGUIController& hud = StartGift();
    TimeGiftController& gift = *TimeGiftController::Instance;
    const std::int64_t before = Coins();
    // A refused call must not launch a flyer either, which would show as one more child.
    const int children = hud.Object().ChildCount();
    WallClock::Jump(TimeSpan::FromMinutes(10));
    Step();
    // The button is hidden, but the scene's binding or another caller may still reach the gift.
    hud.giftButton->Clicked();
    EXPECT_EQ(gift.ApplyReward(), 0);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(hud.Object().ChildCount(), children);

    // Nor did those calls start the countdown again.
    WallClock::Jump(TimeSpan::FromMinutes(10));
    Step();
    ASSERT_TRUE(ShowsGift(hud));
    const int paid = gift.ApplyReward();
    EXPECT_GE(paid, 10);
    EXPECT_EQ(gift.ApplyReward(), 0);
    EXPECT_EQ(Coins(), before + paid);
}

TEST_F(TimeGift, GoesOnAcrossARestartOnlyWhenCountingGlobalTime) {
    for (const bool countGlobalTime : {false, true}) {
        SCOPED_TRACE(countGlobalTime);
        StartGift(countGlobalTime);
        WallClock::Jump(TimeSpan::FromMinutes(10));
        Step();
        Restart();
        // The jump comes before the new scene starts, so just a stored end can take it into
        // account: 10 + 15 = 25 minutes are past the 20 when global time counts.
        WallClock::Jump(TimeSpan::FromMinutes(15));
        TimeGiftGUIController& hud = StartGift(countGlobalTime);
        EXPECT_EQ(ShowsGift(hud), countGlobalTime);
        Restart();
    }
}

} // namespace
} // namespace palq::slot
