/*
 * Grants one spin of the fortune wheel per countdown. The state alternates: while haveDailySpin is
 * set no countdown runs; SpinResult clears it and starts one, and TimePassedHandler sets it again
 * at the end. The events of fwInstantiator drive the rest: creation blocks or frees the wheel, the
 * start of a spin stores its outcome, the result pays, and closing takes the screen down. Flag and
 * timer are stored, so a waiting spin or a running countdown carries over to the next run.
 */
#include "slot/features/DailySpinController.hpp"

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/features/SlotEvents.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/SingleInstance.hpp"
#include "toolkit/windows/GuiController.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"

namespace palq::slot {

void DailySpinController::OnCreate() {
    toolkit::ClaimInstance(*this);
}

void DailySpinController::OnStart() {
    SetTimerText("");
    IsWork = false;
    if (fwInstantiator && SlotEvents::Instance && SlotEvents::Instance->Instantiator == fwInstantiator) {
        Log::Error("The daily spin shares its wheel with the bonus wheel, which would pay each spin twice");
    }
    if (fwInstantiator) {
        fwInstantiator->CreateEvent.Add({this, &DailySpinController::WheelCreated});
        fwInstantiator->SpinResultEvent.Add({this, &DailySpinController::SpinResult});
        fwInstantiator->SpinStartEvent.Add({this, &DailySpinController::SpinStarted});
        fwInstantiator->CloseEvent.Add({this, &DailySpinController::WheelClosed});
    }
    haveDailySpin = Preferences::GetInt(haveDailySpinKey) == 1;
    // A waiting spin needs no countdown; the next one starts once SpinResult has paid it. Without
    // the flag a stored timer resumes and a missing one starts new, so a first run waits one full
    // countdown for its first spin.
    if (*haveDailySpin) {
        return;
    }
    if (toolkit::GlobalTimer::Exist(timerName)) {
        Trace("start existing daily spin timer");
        StartExistingTimer();
    } else {
        Trace("timer not exist: " + timerName);
        Trace("start new daily spin timer");
        StartNewTimer();
    }
}

void DailySpinController::OnFrame() {
    if (IsWork && gTimer) {
        gTimer->Update();
    }
}

void DailySpinController::OnDestroy() {
    if (fwInstantiator) {
        fwInstantiator->CreateEvent.Remove({this, &DailySpinController::WheelCreated});
        fwInstantiator->SpinResultEvent.Remove({this, &DailySpinController::SpinResult});
        fwInstantiator->SpinStartEvent.Remove({this, &DailySpinController::SpinStarted});
        fwInstantiator->CloseEvent.Remove({this, &DailySpinController::WheelClosed});
    }
}

void DailySpinController::StartNewTimer() {
    gTimer = ListenedTimer(NewTimer(timerName, {.hours = hours, .minutes = minutes}),
                           {this, &DailySpinController::TickHandler}, {this, &DailySpinController::TimePassedHandler});
    IsWork = true;
    // Shows the rest at once rather than at the timer's first tick.
    TickNow();
}

void DailySpinController::StartExistingTimer() {
    gTimer = ListenedTimer(StoredTimer(timerName), {this, &DailySpinController::TickHandler},
                           {this, &DailySpinController::TimePassedHandler});
    IsWork = true;
    TickNow();
}

void DailySpinController::TickNow() {
    const toolkit::GlobalTimer::SplitTime rest = RestNow(timerName);
    TickHandler(rest.days, rest.hours, rest.minutes, rest.seconds);
}

void DailySpinController::TickHandler(int days, int restHours, int restMinutes, float seconds) {
    SetRest(days, restHours, restMinutes, seconds);
    SetTimerText(ClockText(restHours, restMinutes, seconds));
}

void DailySpinController::TimePassedHandler() {
    IsWork = false;
    SetTimerText("");
    // The flag is stored before the wheel is freed and the listeners are told, so both find the
    // spin already there.
    SetHaveDailySpin(true);
    Log::Debug("time passed daily spin");
    // A wheel that is open as the time runs out is unblocked in place, with no need to reopen it.
    if (fwInstantiator && fwInstantiator->MiniGame()) {
        Log::Debug("time passed daily spin - > start mini game");
        fwInstantiator->MiniGame()->SetBlocked(false, false);
    }
    Trace("daily spin timer time passed, have daily spin");
    TimePassEvent();
}

void DailySpinController::OpenSpinGame() const {
    if (*haveDailySpin && fwInstantiator) {
        // The outcome is applied to the wheel, which has to be made first. SpinStarted stored one
        // if an earlier spin began and never gave its result.
        fwInstantiator->Create(false);
        Outcome().Apply(*fwInstantiator);
    }
}

void DailySpinController::CloseSpinGame() const {
    if (fwInstantiator) {
        fwInstantiator->Close();
    }
}

void DailySpinController::WheelCreated(wheel::WheelController& wheel) {
    if (screenTemplate && toolkit::GuiController::Instance) {
        screen = toolkit::GuiController::Instance->ShowPopUp(screenTemplate);
    }
    // A wheel made while no spin waits starts blocked, and TimePassedHandler frees it.
    wheel.SetBlocked(!*haveDailySpin, false);
}

void DailySpinController::SpinResult(int coins, bool) {
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->AddCoins(coins);
    } else {
        Log::Error("The daily spin won {} coins with no wallet to take them", coins);
    }
    // Flag and stored outcome go together: an outcome left behind would be applied to the next
    // spin's wheel.
    SetHaveDailySpin(false);
    Outcome().Clear();
    StartNewTimer();
    if (fwInstantiator && fwInstantiator->MiniGame()) {
        // The wheel may still be open after paying, so it is blocked here until the new countdown
        // ends.
        fwInstantiator->MiniGame()->SetBlocked(true, true);
    }
}

// The spin that waited is spent only by its result, and its outcome is the player's from now on.
void DailySpinController::SpinStarted(int place, int gold) const {
    if (*haveDailySpin) {
        Outcome().Store(place, gold);
    }
}

void DailySpinController::WheelClosed() {
    if (screen) {
        screen->CloseWindow();
    }
    // A spin that was taken has started the countdown to the next, which is shown at once.
    if (IsWork && gTimer) {
        TickNow();
    } else {
        SetTimerText("");
    }
}

void DailySpinController::SetTimerText(const std::string& text) const {
    if (timerTextMesh) {
        timerTextMesh->Text = text;
    }
    if (timerText) {
        timerText->Text = text;
    }
}

void DailySpinController::ResetData() const {
    // The stored flag stays, so a spin already waiting survives this.
    toolkit::GlobalTimer::RemoveTimerPrefs(timerName);
}

void DailySpinController::SetHaveDailySpin(bool have) const {
    haveDailySpin = have;
    if (have) {
        Preferences::SetInt(haveDailySpinKey, 1);
    } else {
        // OnStart looks for the value 1, so a missing key reads as no spin.
        Preferences::DeleteKey(haveDailySpinKey);
    }
}

void DailySpinController::Trace(std::string_view line) const {
    if (debug) {
        Log::Debug("{}", line);
    }
}

} // namespace palq::slot
