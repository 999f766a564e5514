/*
 * Passes the deal's state on to the scene's widgets through SaleEvent and TimeUpdateEvent. A
 * routine begun in OnStart waits for the DealSaleController, subscribes to four of its events and
 * then sends the present state once, because the start event of the running phase may already have
 * gone out. OnDestroy takes the same four handlers off again.
 */
#include "slot/features/DealSaleGUIController.hpp"

#include "slot/features/DealSaleController.hpp"

namespace palq::slot {
namespace {

// Without a controller the deal counts as off.
bool IsDealTime() {
    return DealSaleController::Instance && DealSaleController::Instance->IsDealTime;
}

} // namespace

void DealSaleGUIController::OnStart() {
    StartRoutine(WaitForController());
}

Routine DealSaleGUIController::WaitForController() {
    // Once at least, so that the controller has started its countdown.
    do {
        co_await EndOfFrame();
    } while (!DealSaleController::Instance);
    DealSaleController& deal = *DealSaleController::Instance;
    deal.WorkingDealTickRestDaysHourMinSecEvent.Add(
        {this, &DealSaleGUIController::WorkingDealTickRestDaysHourMinSecHandler});
    deal.WorkingDealTimePassedEvent.Add({this, &DealSaleGUIController::WorkingDealTimePassedHandler});
    deal.WorkingDealStartEvent.Add({this, &DealSaleGUIController::WorkingDealStartHandler});
    deal.PausedDealStartEvent.Add({this, &DealSaleGUIController::PausedDealStartHandler});
    SaleEvent(deal.IsDealTime);
    // Paused ticks fill the same Rest fields, which then hold the time until the next deal, so
    // they are sent only while the deal is on. The casts lose nothing, as SetRest filled the hours
    // and minutes from whole numbers.
    if (deal.IsDealTime) {
        TimeUpdateEvent(
            ClockText(static_cast<int>(deal.RestHours), static_cast<int>(deal.RestMinutes), deal.RestSeconds));
    }
}

void DealSaleGUIController::OnDestroy() {
    if (const Ref<DealSaleController> deal = DealSaleController::Instance) {
        deal->WorkingDealTickRestDaysHourMinSecEvent.Remove(
            {this, &DealSaleGUIController::WorkingDealTickRestDaysHourMinSecHandler});
        deal->WorkingDealTimePassedEvent.Remove({this, &DealSaleGUIController::WorkingDealTimePassedHandler});
        deal->WorkingDealStartEvent.Remove({this, &DealSaleGUIController::WorkingDealStartHandler});
        deal->PausedDealStartEvent.Remove({this, &DealSaleGUIController::PausedDealStartHandler});
    }
}

void DealSaleGUIController::WorkingDealTickRestDaysHourMinSecHandler(int, int hours, int minutes, float seconds) const {
    TimeUpdateEvent(ClockText(hours, minutes, seconds));
}

void DealSaleGUIController::WorkingDealTimePassedHandler() const {
    TimeUpdateEvent(ClockText(0, 0, 0));
    SaleEvent(IsDealTime());
}

// The controller sets IsDealTime before it raises a start event, so this sends true and
// PausedDealStartHandler sends false.
void DealSaleGUIController::WorkingDealStartHandler() const {
    SaleEvent(IsDealTime());
}

void DealSaleGUIController::PausedDealStartHandler() const {
    TimeUpdateEvent(ClockText(0, 0, 0));
    SaleEvent(IsDealTime());
}

} // namespace palq::slot
