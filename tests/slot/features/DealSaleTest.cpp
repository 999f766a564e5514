/*
 * Checks the deal's cycle of a three-hour window and a three-hour pause, as seen by the
 * controller, by the buy popup and by listeners on the GUI relay. The fixture records what the
 * relay raises in two lists, and the tests jump the wall clock and then step a frame so that the
 * change is noticed. Phases are kept in named timers that outlive a restart.
 */
#include "slot/features/DealSaleController.hpp"
#include "slot/features/DealSaleGUIController.hpp"
#include "slot/features/DealSalePU.hpp"
#include "slot/features/FeatureTest.hpp"

namespace palq::slot {
namespace {

const Template kPopup = PopupOf<DealSalePU>([](DealSalePU& popup, SceneObject& panel) {
    popup.thingBuyButton = panel.AddChild("Buy").Add<ui::Button>();
    popup.dealTimeText = panel.AddChild("Time").Add<ui::Label>();
});

class DealSale : public FeatureTest {
protected:
    DealSaleController& StartDeal() {
        StartGui();
        DealSaleController& deal = Spawn<DealSaleController>();
        Spawn<DealSaleGUIController>([this](DealSaleGUIController& relay) {
            relay.SaleEvent.Add(Unowned{[this](bool on) { sales.push_back(on); }});
            relay.TimeUpdateEvent.Add(Unowned{[this](const std::string& text) { times.push_back(text); }});
        });
        Step(2);
        return deal;
    }

    static Ref<DealSalePU> OpenPopup() {
        const Ref<DealSalePU> popup = toolkit::GuiController::Instance->ShowPopUp(kPopup).As<DealSalePU>();
        return popup;
    }

    static void Pass(TimeSpan span) { WallClock::Jump(span); }

    std::vector<bool> sales;
    std::vector<std::string> times;
};

TEST_F(DealSale, AlternatesAWindowOfThreeHoursWithAPauseOfThree) {
    DealSaleController& deal = StartDeal();
    const Ref<DealSalePU> popup = OpenPopup();
    EXPECT_TRUE(deal.IsDealTime);
    EXPECT_THAT(sales, testing::ElementsAre(true));
    Pass(TimeSpan::FromSeconds(1));
    Step();
    EXPECT_EQ(popup->dealTimeText->Text, "02:59:59");
    EXPECT_EQ(times.back(), "02:59:59");
    EXPECT_TRUE(popup->thingBuyButton->Object().IsActive());

    Pass(TimeSpan::FromHours(3));
    Step();
    EXPECT_FALSE(deal.IsDealTime);
    EXPECT_FALSE(popup->thingBuyButton->Object().IsActive());
    EXPECT_EQ(popup->dealTimeText->Text, "00:00:00");
    // The second true came while the window was still open, so listeners must accept the same
    // state more than once.
    EXPECT_THAT(sales, testing::ElementsAre(true, true, false));

    // 179 minutes are one short of the pause of 180, so this pins its end to the minute.
    Pass(TimeSpan::FromMinutes(179));
    Step();
    EXPECT_FALSE(deal.IsDealTime);
    Pass(TimeSpan::FromMinutes(1));
    Step();
    EXPECT_TRUE(deal.IsDealTime);
    EXPECT_TRUE(popup->thingBuyButton->Object().IsActive());
    EXPECT_EQ(sales.back(), true);
}

TEST_F(DealSale, ItsPhaseGoesOnAcrossARestartAndTheNextOneBeginsWhole) {
    StartDeal();
    Pass(TimeSpan::FromHours(2));
    Step();
    Restart();
    Pass(TimeSpan::FromHours(2));
    DealSaleController& deal = StartDeal();
    EXPECT_FALSE(deal.IsDealTime);
    Pass(TimeSpan::FromHours(1));
    Step();
    EXPECT_FALSE(deal.IsDealTime);
    // The window ran out an hour before this start, yet the pause counts from the start: 180 - 60
    // = 120 minutes are left. Counted from the window's end, only 60 would be.
    EXPECT_EQ(deal.RestHours * 60 + deal.RestMinutes, 120);
}

TEST_F(DealSale, TwoStoredTimersAreDroppedForANewWindow) {
    // The phases exclude each other, so two timers at once make no valid state. Neither is
    // resumed: the countdown below begins from a full three hours.
    const toolkit::GlobalTimer working("dealWorking_Timer", 0, 1, 0, 0);
    const toolkit::GlobalTimer paused("dealPaused_Timer", 0, 1, 0, 0);
    DealSaleController& deal = StartDeal();
    EXPECT_TRUE(deal.IsDealTime);
    EXPECT_FALSE(toolkit::GlobalTimer::Exist("dealPaused_Timer"));
    Pass(TimeSpan::FromSeconds(1));
    Step();
    EXPECT_EQ(times.back(), "02:59:59");
}

} // namespace
} // namespace palq::slot
