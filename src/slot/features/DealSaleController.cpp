/*
 * Alternates between a working phase, in which the deal is on, and a paused one, each with its own
 * stored timer. OnStart picks up the phase whose timer is stored, OnFrame updates the current
 * timer, and the passed handler of each phase starts the other, so the cycle has no end.
 * StartTimer serves both phases and reads what differs between them from a Phase record.
 * IsDealTime tells which phase runs and is set before that phase's start event, so listeners may
 * read it in their handlers.
 */
#include "slot/features/DealSaleController.hpp"

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "toolkit/SingleInstance.hpp"

namespace palq::slot {

// The record holds pointers to members, not to one object's data, so it can be static and
// constant; StartTimer binds them to the controller with this->*.
const DealSaleController::Phase DealSaleController::kWorking{true,
                                                             &DealSaleController::dealWorkingTimerName,
                                                             &DealSaleController::workingTimeSpan,
                                                             &DealSaleController::WorkingTickHandler,
                                                             &DealSaleController::WorkingPassedHandler,
                                                             &DealSaleController::WorkingDealStartEvent};

const DealSaleController::Phase DealSaleController::kPaused{false,
                                                            &DealSaleController::dealPausedTimerName,
                                                            &DealSaleController::pausedTimeSpan,
                                                            &DealSaleController::PausedTickHandler,
                                                            &DealSaleController::PausedPassedHandler,
                                                            &DealSaleController::PausedDealStartEvent};

void DealSaleController::OnCreate() {
    toolkit::ClaimInstance(*this);
}

void DealSaleController::OnStart() {
    const bool working = toolkit::GlobalTimer::Exist(dealWorkingTimerName);
    const bool paused = toolkit::GlobalTimer::Exist(dealPausedTimerName);
    if (working && paused) {
        // Only one phase runs at a time; two stored mean that neither can be trusted.
        toolkit::GlobalTimer::RemoveTimerPrefs(dealWorkingTimerName);
        toolkit::GlobalTimer::RemoveTimerPrefs(dealPausedTimerName);
        StartNewWorkingTimer();
    } else if (working) {
        StartExistingWorkingTimer();
    } else if (paused) {
        StartExistingPausedTimer();
    } else {
        // With neither timer stored, as on a first run, the cycle opens with the deal and not with
        // a pause.
        StartNewWorkingTimer();
    }
}

// IsWork is false until StartTimer has run, and the passed handlers clear it between two phases.
void DealSaleController::OnFrame() {
    if (IsWork && gTimer) {
        gTimer->Update();
    }
}

void DealSaleController::StartNewWorkingTimer() {
    StartTimer(kWorking, false);
}

void DealSaleController::StartExistingWorkingTimer() {
    StartTimer(kWorking, true);
}

void DealSaleController::StartNewPausedTimer() {
    StartTimer(kPaused, false);
}

void DealSaleController::StartExistingPausedTimer() {
    StartTimer(kPaused, true);
}

void DealSaleController::StartTimer(const Phase& phase, bool continued) {
    IsDealTime = phase.dealTime;
    const std::string& name = this->*phase.timerName;
    Trace(fmt::format("start {} timer: {}", continued ? "existing" : "new", name));
    // A continued timer is rebuilt from its name alone; only a new one takes the phase's span, so
    // a changed span has no say here until that phase next starts anew.
    gTimer = ListenedTimer(continued ? StoredTimer(name) : NewTimer(name, this->*phase.span), {this, phase.tick},
                           {this, phase.passed});
    (this->*phase.startEvent)();
    IsWork = true;
    // The time left is shown at once, and not only from the timer's first tick.
    const toolkit::GlobalTimer::SplitTime rest = RestNow(name);
    (this->*phase.tick)(rest.days, rest.hours, rest.minutes, rest.seconds);
}

// The rest is stored before the tick is passed on, so a listener that reads RestHours and its
// siblings finds the same values as in its arguments. StartTimer calls this directly too, for the
// first display.
void DealSaleController::WorkingTickHandler(int days, int hours, int minutes, float seconds) {
    SetRest(days, hours, minutes, seconds);
    WorkingDealTickRestDaysHourMinSecEvent(days, hours, minutes, seconds);
}

void DealSaleController::PausedTickHandler(int days, int hours, int minutes, float seconds) {
    SetRest(days, hours, minutes, seconds);
    PausedDealTickRestDaysHourMinSecEvent(days, hours, minutes, seconds);
}

// IsDealTime is still true while WorkingDealTimePassedEvent runs; it turns false when the paused
// timer starts, just before PausedDealStartEvent. A listener that needs the new phase should use
// the latter.
void DealSaleController::WorkingPassedHandler(double plannedSeconds, double elapsedSeconds) {
    Trace("working deal time passed");
    IsWork = false;
    WorkingDealTimePassedEvent(plannedSeconds, elapsedSeconds);
    StartNewPausedTimer();
}

void DealSaleController::PausedPassedHandler(double plannedSeconds, double elapsedSeconds) {
    Trace("stop deal time passed");
    IsWork = false;
    PausedDealTimePassedEvent(plannedSeconds, elapsedSeconds);
    StartNewWorkingTimer();
}

void DealSaleController::ResetData() {
    IsDealTime = true;
    Preferences::DeleteKey(dealIAPsaveKey);
}

void DealSaleController::Trace(std::string_view line) const {
    if (debug) {
        Log::Debug("{}", line);
    }
}

} // namespace palq::slot
