/*
 * Connects the HUD to the gift controller: ticks redraw the countdown, and the gift event swaps
 * the countdown for the button. A tap goes through ApplyReward to the controller, and the amount
 * it returns decides whether a flyer appears. A routine binds the handlers, since the controller
 * may come later than this display, and OnDestroy removes them.
 */
#include "slot/features/TimeGiftGUIController.hpp"

#include "engine/core/Strings.hpp"
#include "slot/features/TimeGiftController.hpp"
#include "toolkit/effects/GUIFlyer.hpp"

namespace palq::slot {

void TimeGiftGUIController::OnStart() {
    // The scene may have bound the button already; bound twice, one tap would pay two gifts.
    if (const Callback<> take{this, &TimeGiftGUIController::ApplyReward};
        giftButton && !giftButton->Clicked.Contains(take)) {
        giftButton->Clicked.Add(take);
    }
    StartRoutine(WaitForController());
}

void TimeGiftGUIController::OnDestroy() {
    if (const Ref<TimeGiftController> gift = TimeGiftController::Instance) {
        gift->TickRestDaysHourMinSecEvent.Remove({this, &TimeGiftGUIController::RefreshTimerText});
        gift->RaiseGiftEvent.Remove({this, &TimeGiftGUIController::TimePassedEventHandler});
    }
}

Routine TimeGiftGUIController::WaitForController() {
    while (!TimeGiftController::Instance) {
        co_await NextFrame();
    }
    // Once more, so that the controller has started.
    co_await EndOfFrame();
    // Read again after the wait, as the controller may have gone in the meantime.
    const Ref<TimeGiftController> gift = TimeGiftController::Instance;
    if (!gift) {
        co_return;
    }
    gift->TickRestDaysHourMinSecEvent.Add({this, &TimeGiftGUIController::RefreshTimerText});
    gift->RaiseGiftEvent.Add({this, &TimeGiftGUIController::TimePassedEventHandler});
    // An event raised before the binding was missed, so the present state is shown by hand.
    TimePassedEventHandler(gift->HaveGift);
    RefreshTimerText(0, 0, 0, 0);
}

// The arguments only fit the event's signature, which is why zeros will do in WaitForController.
// The text comes from the controller's own rest: 5 minutes and 7 seconds read "05:07".
void TimeGiftGUIController::RefreshTimerText(int, int, int, float) const {
    if (timerText && TimeGiftController::Instance) {
        timerText->Text = fmt::format("{:02.0f}:{:02.0f}", TimeGiftController::Instance->RestMinutes,
                                      TimeGiftController::Instance->RestSeconds);
    }
}

void TimeGiftGUIController::TimePassedEventHandler(bool haveGift) const {
    // Without a controller both the button and the countdown are hidden.
    const bool controlled = static_cast<bool>(TimeGiftController::Instance);
    if (giftButton) {
        giftButton->Object().SetActive(controlled && haveGift);
    }
    if (timerGroup) {
        timerGroup->SetActive(controlled && !haveGift);
    }
}

void TimeGiftGUIController::ApplyReward() {
    if (!TimeGiftController::Instance) {
        return;
    }
    const int coins = TimeGiftController::Instance->ApplyReward();
    // Zero means that no gift was waiting, and nothing is shown.
    if (coins > 0 && guiFlyerTemplate) {
        toolkit::GUIFlyer::CreateFlyer(guiFlyerTemplate, Object(), "+" + GroupThousands(coins));
    }
}

} // namespace palq::slot
