/*
 * Keeps a popup's countdown label and buy button in step with the deal. RefreshWindow subscribes
 * to the controller and fills in the present state, the handlers follow its ticks and phase
 * changes, and OnDestroy unsubscribes. Both widgets are optional: without one, the helper that
 * would change it does nothing.
 */
#include "slot/features/DealSalePU.hpp"

#include "slot/features/DealSaleController.hpp"

namespace palq::slot {

void DealSalePU::RefreshWindow() {
    if (const Ref<DealSaleController> deal = DealSaleController::Instance) {
        deal->WorkingDealTickRestDaysHourMinSecEvent.Add({this, &DealSalePU::WorkingDealTickRestDaysHourMinSecHandler});
        deal->WorkingDealTimePassedEvent.Add({this, &DealSalePU::WorkingDealTimePassedHandler});
        deal->WorkingDealStartEvent.Add({this, &DealSalePU::WorkingDealStartHandler});
        deal->PausedDealStartEvent.Add({this, &DealSalePU::PausedDealStartHandler});
        // Until the next tick, the window shows what the deal knows now.
        ShowBuyButton(deal->IsDealTime);
        // In a pause the Rest fields count down to the next deal, so showing them would look like
        // time left to buy; the label reads 00:00:00 instead.
        SetTime(deal->IsDealTime ? ClockText(static_cast<int>(deal->RestHours), static_cast<int>(deal->RestMinutes),
                                             deal->RestSeconds)
                                 : ClockText(0, 0, 0));
    }
    PopUpsController::RefreshWindow();
}

void DealSalePU::OnDestroy() {
    if (const Ref<DealSaleController> deal = DealSaleController::Instance) {
        deal->WorkingDealTickRestDaysHourMinSecEvent.Remove(
            {this, &DealSalePU::WorkingDealTickRestDaysHourMinSecHandler});
        deal->WorkingDealTimePassedEvent.Remove({this, &DealSalePU::WorkingDealTimePassedHandler});
        deal->WorkingDealStartEvent.Remove({this, &DealSalePU::WorkingDealStartHandler});
        deal->PausedDealStartEvent.Remove({this, &DealSalePU::PausedDealStartHandler});
    }
}

void DealSalePU::WorkingDealTickRestDaysHourMinSecHandler(int, int hours, int minutes, float seconds) const {
    SetTime(ClockText(hours, minutes, seconds));
}

// The controller's IsDealTime is still true when this event arrives, so the button is hidden
// outright and not by asking the flag.
void DealSalePU::WorkingDealTimePassedHandler() const {
    ShowBuyButton(false);
    SetTime(ClockText(0, 0, 0));
}

void DealSalePU::PausedDealStartHandler() const {
    ShowBuyButton(false);
    SetTime(ClockText(0, 0, 0));
}

// Changes only whether the button reacts to a press; whether it is seen at all is up to
// ShowBuyButton, which switches its whole object on or off.
void DealSalePU::DealSaleStartHandler() const {
    if (thingBuyButton) {
        thingBuyButton->SetInteractable(true);
    }
}

void DealSalePU::ShowBuyButton(bool shown) const {
    if (thingBuyButton) {
        thingBuyButton->Object().SetActive(shown);
    }
}

void DealSalePU::SetTime(const std::string& text) const {
    if (dealTimeText) {
        dealTimeText->Text = text;
    }
}

} // namespace palq::slot
