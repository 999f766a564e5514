/*
 * Drives the daily spin from its controller through the wheel to the wallet, jumping the wall
 * clock instead of waiting a day. A helper makes the GUI manager, then the wheel maker, then the
 * controller that is given that maker, and the tests reach the open wheel through the controller's
 * static Instance. A wheel opened before the day is over comes up blocked. Restarts check what has
 * to be kept between runs: a spin still waiting, a spin already taken, and the sector drawn by a
 * spin that was cut short.
 */
#include "slot/features/DailySpinController.hpp"
#include "slot/features/FeatureTest.hpp"
#include "slot/features/SlotEvents.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"

namespace palq::slot {
namespace {

const Template kScreen = PopupOf<toolkit::PopUpsController>([](toolkit::PopUpsController&, SceneObject&) {});

class DailySpin : public FeatureTest {
protected:
    DailySpinController& StartSpin(std::vector<int> sectors = {40}) {
        StartGui();
        auto& maker = Spawn<wheel::FortuneWheelInstantiator>([&sectors](wheel::FortuneWheelInstantiator& made) {
            made.fortuneWheelTemplate = WheelPaying(std::move(sectors));
        });
        DailySpinController& spin = Spawn<DailySpinController>([&](DailySpinController& made) {
            made.fwInstantiator = maker;
            made.screenTemplate = kScreen;
            made.timerText = made.Object().Add<ui::Label>();
        });
        Step();
        return spin;
    }

    // Looks the wheel up through Instance on each call, so it also finds the new one after a
    // restart. The result is empty while no wheel is up.
    static Ref<wheel::WheelController> Wheel() { return DailySpinController::Instance->fwInstantiator->MiniGame(); }

    /// Opens the wheel, spins it and closes it; says whether it could be spun.
    bool SpinTheWheel() {
        DailySpinController::Instance->OpenSpinGame();
        Wait(1);
        if (!Wheel()) {
            return false;
        }
        // Has to be read before the spin, since the wheel is blocked afterwards in either case.
        // StartSpin is called even on a blocked wheel, so that callers can check that this pays
        // nothing.
        const bool free = !Wheel()->IsBlocked();
        Wheel()->StartSpin();
        Wait(3);
        EXPECT_TRUE(Wheel()->IsBlocked());
        DailySpinController::Instance->CloseSpinGame();
        Wait(6);
        EXPECT_FALSE(Wheel());
        EXPECT_THAT(Popups(), testing::IsEmpty());
        return free;
    }
};

TEST_F(DailySpin, ComesOnceADayAndPaysItsSpinOnce) {
    DailySpinController& spin = StartSpin();
    int passed = 0;
    spin.TimePassEvent.Add(Unowned{[&passed] { ++passed; }});
    EXPECT_FALSE(SpinTheWheel());
    EXPECT_EQ(spin.timerText->Text, "23:59:59");

    WallClock::Jump(TimeSpan::FromHours(24));
    Step();
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(spin.timerText->Text, "");
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_TRUE(SpinTheWheel());
    // 500 coins at the start plus 40 from the only sector; the second, blocked try must leave 540.
    EXPECT_EQ(Coins(), 540);
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    EXPECT_FALSE(SpinTheWheel());
    EXPECT_EQ(Coins(), 540);
}

TEST_F(DailySpin, TheDayEndingWhileTheWheelIsUpFreesIt) {
    DailySpinController& spin = StartSpin();
    // Opens the wheel through its maker while the day still runs, so it starts blocked. The jump
    // must then free this same open wheel, without its being opened again.
    spin.fwInstantiator->Create(false);
    Wait(1);
    ASSERT_TRUE(Wheel()->IsBlocked());
    ASSERT_EQ(Popups().size(), 1);
    WallClock::Jump(TimeSpan::FromHours(24));
    Step();
    EXPECT_FALSE(Wheel()->IsBlocked());
}

TEST_F(DailySpin, AWaitingSpinOutlastsARestartAndATakenOneDoesNotComeBack) {
    StartSpin();
    WallClock::Jump(TimeSpan::FromHours(24));
    Step();
    Restart();
    WallClock::Jump(TimeSpan::FromHours(30));
    StartSpin();
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_TRUE(SpinTheWheel());

    Restart();
    StartSpin();
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    EXPECT_FALSE(SpinTheWheel());
    EXPECT_EQ(Coins(), 540);
}

TEST_F(DailySpin, ASpinLeftBeforeItStopsStopsWhereItWouldHaveAtTheNextTryAndPaysOnce) {
    const std::vector<int> sectors{10, 20, 30, 40, 50, 60, 70, 80};
    StartSpin(sectors);
    WallClock::Jump(TimeSpan::FromHours(24));
    Step();
    DailySpinController::Instance->OpenSpinGame();
    Wait(1);
    Wheel()->StartSpin();
    Wait(0.5f);
    ASSERT_TRUE(Wheel()->IsSpinning());
    const int drawn = Wheel()->NextSector()->Gold();

    // The spin still waits, and it cannot be drawn again, however often the game is left during it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Restart();
        StartSpin(sectors);
        ASSERT_TRUE(DailySpinController::HaveDailySpin());
        DailySpinController::Instance->OpenSpinGame();
        Wait(1);
        Wheel()->simulate = true;
        // Points the simulated draw at a sector other than the stored one, so only a remembered
        // result can match. If 80 was drawn, its index 7 gives (7 + 1 + 0) % 8 = 0 and then 1, the
        // sectors paying 10 and 20.
        Wheel()->simPos = (std::ranges::find(sectors, drawn) - sectors.begin() + 1 + attempt) % std::ssize(sectors);
        Wheel()->StartSpin();
        Wait(0.5f);
        EXPECT_EQ(Wheel()->NextSector()->Gold(), drawn);
    }
    // The last attempt is not interrupted, so its spin can end and pay here, once for all three
    // starts.
    Wait(3);
    EXPECT_EQ(Coins(), 500 + drawn);
    EXPECT_FALSE(DailySpinController::HaveDailySpin());

    Restart();
    StartSpin(sectors);
    EXPECT_FALSE(SpinTheWheel());
    EXPECT_EQ(Coins(), 500 + drawn);
}

TEST_F(DailySpin, SharingTheBonusWheelsMakerIsAnError) {
    auto& maker = Spawn<wheel::FortuneWheelInstantiator>();
    Spawn<SlotEvents>([&maker](SlotEvents& events) { events.Instantiator = maker; });
    Spawn<DailySpinController>([&maker](DailySpinController& spin) { spin.fwInstantiator = maker; });
    Step();
    EXPECT_EQ(TakeErrors("pay each spin twice"), 1);
}

} // namespace
} // namespace palq::slot
