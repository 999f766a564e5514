/*
 * Runs the rest after a spin: a state sets the spin button's text and the controls on entry, then
 * starts a show whose callback reaches ShowEnded, which goes on to PreSpin or gives the controls
 * back. A click during auto mode ends that mode without spinning, while outside it a click on the
 * spin button leads to PreSpin. The loss state also keeps a count shared by its instances, and
 * that count decides on which stops an ad may be shown.
 */
#include "engine/core/Statics.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/states/SlotStates.hpp"
#include "toolkit/ads/AdsControl.hpp"
#include "toolkit/sound/SoundMaster.hpp"

namespace palq::slot {
namespace {

Static<int> loads{0};

} // namespace

void RestingState::SetInputActivity() const {
    // Waiting free spins are tested first, so they decide the controls even while auto mode is on.
    if (controls.HasFreeSpin()) {
        controls.SetControlActivity(false, !controls.autoPlayFreeSpins);
    } else if (!controls.Auto()) {
        controls.SetControlActivity(true, true);
    } else if (AutoButtonInAuto()) {
        controls.SetControlActivity(false, true, true);
    } else {
        controls.SetControlActivity(false, true);
    }
}

void RestingState::ShowEnded(bool needSpin) {
    if (needSpin) {
        stateMachine.ChangeState(stateObject.PreSpin());
        return;
    }
    // The show may have ended auto mode since the state began, and the player must get the controls back.
    SetInputActivity();
}

void RestingState::Spin_Click() {
    if (controls.Auto()) {
        controls.ResetAutoSpinsMode();
        SetInputActivity();
        return;
    }
    stateMachine.ChangeState(stateObject.PreSpin());
}

void RestingState::LongPressSpin_Click() {
    if (controls.Auto()) {
        controls.ResetAutoSpinsMode();
        SetInputActivity();
    } else if (controls.holdToAutoSpin) {
        // Auto mode is set before the change of state, because SpinState reads it when it picks
        // the inner state.
        controls.SetAutoSpinsMode();
        stateMachine.ChangeState(stateObject.PreSpin());
    }
}

void RestingState::AutoSpin_Click() {
    if (controls.Auto()) {
        controls.ResetAutoSpinsMode();
        SetInputActivity();
        return;
    }
    controls.SetAutoSpinsMode();
    stateMachine.ChangeState(stateObject.PreSpin());
}

void FreeInputWinState::Enter() {
    controls.SetSpinButtonText(FreeSpinText());
    SetInputActivity();
    stateObject.FreeInputWinShow({this, &FreeInputWinState::ShowEnded});
}

int LooseState::Loads() {
    return loads;
}

void LooseState::Enter() {
    controls.SetSpinButtonText(FreeSpinText());
    SetInputActivity();
    stateObject.LooseShow({this, [this](bool needSpin) {
                               // A loss that leads straight into another spin is not counted as a
                               // stop.
                               if (!needSpin) {
                                   Stopped();
                               }
                               ShowEnded(needSpin);
                           }});
}

void LooseState::Stopped() {
    // The count rises even when no ad can follow. At 1 the method returns below, at 2 it goes on
    // to the ad, and at 3 it returns again.
    loads += 1;
    const Ref<toolkit::AdsControl> ads = toolkit::AdsControl::Instance;
    if (!showInterstitial || !ads || loads % 2 != 0) {
        return;
    }
    ads->ShowInterstitial(
        [] {
            if (toolkit::SoundMaster::Instance) {
                toolkit::SoundMaster::Instance->ForceStopMusic();
            }
        },
        [] {
            if (toolkit::SoundMaster::Instance) {
                toolkit::SoundMaster::Instance->PlayCurrentMusic();
            }
        });
}

} // namespace palq::slot
