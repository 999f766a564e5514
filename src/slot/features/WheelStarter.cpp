/*
 * Waits for the end of the frame, finds the wheel, unblocks it and listens for its results; each
 * result adds the sector's gold to the wallet and unblocks the wheel again.
 */
#include "slot/features/WheelStarter.hpp"

#include "engine/core/Log.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "wheel/WheelController.hpp"

namespace palq::slot {

void WheelStarter::OnStart() {
    StartRoutine(Begin());
}

Routine WheelStarter::Begin() {
    // The wheel sets itself up when it starts; this comes after.
    co_await EndOfFrame();
    if (!wheelController) {
        wheelController = Object().Get<wheel::WheelController>();
    }
    if (!wheelController) {
        Log::Error("The wheel starter on {} has no wheel", Object().Path());
        co_return;
    }
    wheelController->SetBlocked(false, true);
    wheelController->SpinResultEvent.Add({this, &WheelStarter::SpinResult});
}

void WheelStarter::SpinResult(wheel::Sector& sector) const {
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->AddCoins(sector.Gold());
    }
    // Needs no null check, since Begin binds this handler only once it has a wheel.
    wheelController->SetBlocked(false, true);
}

} // namespace palq::slot
