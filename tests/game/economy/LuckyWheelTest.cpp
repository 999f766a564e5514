/*
 * Plays the lucky wheel from the lobby and checks what it pays, what it costs and which state it
 * is left in. A test calls Open first, then Spin, which fixes the sector where the wheel will
 * stop, and then answers the prize or ad buttons. The spin state moves from Prepare to Spinning
 * and, after a free spin, to Blocked until the cool-down ends. Stakes and prizes are followed as
 * differences in gold and items, in some tests across a restart.
 */
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/match/hud/SmallAnimations.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "scenes/economy/LuckyWheelScene.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "services/local/Switchboard.hpp"
#include "support/HeardClips.hpp"
#include "support/LobbyTest.hpp"
#include "wheel/WheelController.hpp"

namespace palq {
namespace {

class LuckyWheelTest : public LobbyTest {
protected:
    // Sectors are counted from 0 and are also positions in the table of wheel rewards, as the last
    // test uses them.
    static constexpr int kHammer = 1;
    static constexpr int kMovePlus = 3;
    static constexpr int kGold500 = 4;
    static constexpr int kGold150 = 6;

    void SetUp() override { StartAt(5); }

    void Open() {
        app.Tap("LuckyWheel");
        app.Wait(0.5f);
    }

    void Spin(const char* button, int sector) {
        // Set before the tap, so that the wheel stops on the wanted sector and not on a random
        // one.
        Wheel().simulate = true;
        Wheel().simPos = sector;
        app.Tap(button);
    }

    void EndCoolDown() {
        WallClock::Jump(TimeSpan::FromHours(4));
        // After the jump the timers need a moment to notice that the time has come.
        app.Wait(2.5f);
    }

    // The result is dereferenced unchecked, so the wheel's scene must be open.
    static wheel::WheelController& Wheel() { return *Scenes::Find<wheel::WheelController>(); }
    static std::string SpinState() { return PerRun<LuckyWheelAssets>().SpinState->Value(); }
};

TEST_F(LuckyWheelTest, SpinsFreeForGoldAndForAnAdAndPaysTheSectorUnderThePointer) {
    const int hammers = Player().MyPowerItemCounts.at(0);
    const int boosters = Player().MyBoostItemCounts.at(0);
    Open();
    Spin("SpinFree", kGold500);
    app.Tap("DoublePrize");
    EXPECT_EQ(app.Gold(), 500);
    app.Tap("AdFinish");
    app.Tap("TakePrize");
    // The prize of 500 is already in the wallet when the doubling is offered; the finished ad adds
    // the second 500.
    EXPECT_EQ(app.Gold(), 1000);

    Spin("SpinGold", kHammer);
    // The stake of 200 is taken as the spin starts: 1000 becomes 800.
    EXPECT_EQ(app.Gold(), 800);
    app.Tap("DoublePrize");
    app.Tap("AdFinish");
    app.Tap("TakePrize");

    Spin("SpinAd", kMovePlus);
    // An ad closed early earns no spin, and the wheel returns to Prepare. The chosen sector stays
    // set for the second try.
    app.Tap("AdClose");
    app.Wait(2);
    EXPECT_EQ(SpinState(), "Prepare");
    app.Tap("SpinAd");
    app.Tap("AdFinish");
    app.Tap("TakePrize");

    app.Tap("LeaveWheel");
    app.Wait(1);
    EXPECT_EQ(PerRun<ShellAssets>().State->Value(), "World");
    EXPECT_TRUE(AdSystem::Instance->IsShowing(AdSystem::AdType::Banner));
    app.Restart();
    app.WaitUntilLoaded();
    EXPECT_EQ(app.Gold(), 800);
    // The hammer was doubled by an ad and counts twice; the booster was taken as it was and counts
    // once.
    EXPECT_EQ(Player().MyPowerItemCounts.at(0), hammers + 2);
    EXPECT_EQ(Player().MyBoostItemCounts.at(0), boosters + 1);
}

// Each step of the rays behind the wheel repaints most of the screen, under the turning disc too: they hold still while
// it turns, and turn on once it has stopped, on their own steps only.
TEST_F(LuckyWheelTest, TheRaysBehindTheWheelHoldStillWhileItTurns) {
    constexpr double kRaySteps = kIdleStepsPerSecond / 2.0;
    Open();
    Ref<AnimationRotator> rays;
    for (const Ref<AnimationRotator>& rotator : Scenes::FindAll<AnimationRotator>()) {
        // Other rotators may be in the scenes, so the rays are told apart by being active and
        // wider than 1000.
        if (rotator->Object().IsActiveInScene() && rotator->Object().Get<ui::Image>()->Size.x > 1000) {
            rays = rotator;
        }
    }
    ASSERT_TRUE(rays);
    const auto angle = [&rays] { return rays->Object().LocalEulerAngles().z; };
    float before = angle();
    app.Wait(1);
    EXPECT_NE(angle(), before);

    Spin("SpinFree", kGold500);
    before = angle();
    int frames = 0;
    for (; Wheel().IsSpinning(); ++frames) {
        // Bounds the loop at 3600 frames, so a wheel that does not stop fails the test and does
        // not hang it.
        ASSERT_LT(frames, 60 * 60) << "the wheel never stops";
        app.Step();
        ASSERT_EQ(angle(), before) << "in frame " << frames << " of the spin";
    }
    // Makes sure that the spin really lasted a while; after a few frames, still rays would prove
    // nothing.
    EXPECT_GT(frames, 60);
    IdleStep steps;
    // This first call sets the starting point, so the answers in the loop tell of steps taken
    // after it.
    steps.IsNew(rays->Object().OwnClock(), kRaySteps);
    int moves = 0;
    for (int frame = 0; frame < 60; ++frame) {
        app.Step();
        const bool onStep = steps.IsNew(rays->Object().OwnClock(), kRaySteps);
        // exchange returns the previous angle and stores the present one, so every frame is
        // compared with the one before it.
        if (angle() != std::exchange(before, angle())) {
            ++moves;
            EXPECT_TRUE(onStep) << "in frame " << frame << " after the spin";
        }
    }
    EXPECT_GT(moves, 3);
    app.Tap("TakePrize");
    app.Wait(1);
    EXPECT_NE(angle(), before);
}

TEST_F(LuckyWheelTest, AGameThatEndsDuringASpinLeavesThePlayerTheStakeOrThePrizeAndNeverBoth) {
    struct Spent {
        const char* button;
        int sector;
        int gold;
        int hammers;
    };
    // The expected change over a spin that is cut short: the free spin brings one hammer, and the
    // gold spin brings its 500 less the stake of 200. The result is therefore the same whether the
    // game ends before or after the prize is shown.
    constexpr std::array kSpins{Spent{"SpinFree", kHammer, 0, 1}, Spent{"SpinGold", kGold500, 500 - 200, 0}};
    // Enough for the first stake; every gold spin then gains 300, so the later rounds can pay
    // theirs.
    GameModel::Instance->SetGold(1000);
    // In the spin's first frame, as the disc turns, and once the prize is shown.
    for (const float leaveAfter : {0.0f, 2.5f, 6.0f}) {
        for (const auto& [button, sector, gold, hammers] : kSpins) {
            SCOPED_TRACE(fmt::format("{} left after {} s", button, leaveAfter));
            const int goldBefore = app.Gold();
            const int hammersBefore = Player().MyPowerItemCounts.at(0);
            Open();
            Spin(button, sector);
            app.Wait(leaveAfter);
            app.Restart();
            app.WaitUntilLoaded();
            EXPECT_EQ(app.Gold(), goldBefore + gold);
            EXPECT_EQ(Player().MyPowerItemCounts.at(0), hammersBefore + hammers);
        }
        Open();
        // The interrupted free spin counts as used, so leaving early does not win another one.
        EXPECT_FALSE(PerRun<LuckyWheelAssets>().ShowsFreeSpin->Value());
        app.Tap("LeaveWheel");
        EndCoolDown();
    }
}

TEST_F(LuckyWheelTest, WithNoAdReadyTheAdSpinSaysSoAndDoesNotSpin) {
    Open();
    Spin("SpinAd", kMovePlus);
    // Switched while the first ad is showing, so that ad still plays and it is the next one that
    // cannot be had.
    Switchboard::Set(LocalService::Ads, Outcome::NoFill);
    app.Tap("AdClose");
    app.Wait(2);
    ASSERT_FALSE(AdSystem::Instance->IsReady(AdSystem::AdType::Reward));

    app.Tap("SpinAd");
    app.Wait(1);
    EXPECT_EQ(SpinState(), "Prepare");
    EXPECT_THAT(PopupViewModel::INSTANCE().popup_stack, testing::Contains(PopupSlot::kNotice));
}

TEST_F(LuckyWheelTest, FreesItselfAfterTheCoolDownButNeverDuringASpin) {
    Open();
    Spin("SpinFree", kGold150);
    app.Tap("TakePrize");
    EXPECT_EQ(SpinState(), "Blocked");
    EndCoolDown();
    EXPECT_EQ(SpinState(), "Prepare");
    EXPECT_EQ(PerRun<LuckyWheelAssets>().FreeStatus->Value(), "");

    Spin("SpinFree", kGold150);
    app.Tap("TakePrize");
    Spin("SpinGold", kGold500);
    // The cool-down ends in mid-spin. Neither that nor the Escape key may take the wheel out of
    // its spin.
    EndCoolDown();
    app.PressKey(Key::Escape);
    EXPECT_EQ(SpinState(), "Spinning");
    app.Tap("TakePrize");
    // Two free spins of 150 make 300, the stake leaves 100 and the prize brings it to 600.
    EXPECT_EQ(app.Gold(), 600);
    EXPECT_TRUE(PerRun<LuckyWheelAssets>().ShowsFreeSpin->Value());
    app.PressKey(Key::Escape);
    EXPECT_EQ(PerRun<ShellAssets>().State->Value(), "World");
}

TEST_F(LuckyWheelTest, ASpinWithoutAPrizeDoesNotLockTheScreenAndEffectsOffSilenceIt) {
    // Written in lower case, the prize matches no item, so the spin ends with nothing to pay.
    TableDatabaseSystem::Instance().LuckyWheelRewards.at(kHammer).RewardPowerItem = "hammer";
    SoundSystemImpl::Instance().isSfx = false;
    Open();
    // Created once the wheel is open, so that it hears the spin alone.
    HeardClips heard;
    Spin("SpinFree", kHammer);
    app.Wait(7);
    // The wheel has gone on to Blocked without a tap on TakePrize, which is what keeps the player
    // from being stuck.
    EXPECT_EQ(SpinState(), "Blocked");
    EXPECT_EQ(PerRun<LuckyWheelAssets>().ResultText->Value(), "");
    EXPECT_TRUE(heard.Names().empty());
}

} // namespace
} // namespace palq
