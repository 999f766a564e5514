/*
 * Runs a countdown of one day over and over and counts each one that runs out. Load either resumes
 * the stored countdown or starts afresh, OnFrame drives the timer that is set, and
 * TimePassedHandler counts the day and begins the next countdown until the target is reached.
 * IsWork gates the updates, so OnFrame does nothing before a timer has been started.
 */
#include "slot/features/DaysRowAchievement.hpp"

#include "engine/core/Log.hpp"

namespace palq::slot {

void DaysRowAchievement::Load() {
    LoadRewardReceived();
    LoadCurrentCount();
    IsWork = false;
    if (!TargetAchieved()) {
        if (toolkit::GlobalTimer::Exist(timerName)) {
            if (dLog) {
                Log::Debug("{} timer exist: {}", GetUniqueName(), timerName);
            }
            // The last tick is the last moment the game ran; a day without it breaks the row.
            const TimeSpan away = SinceLastTick(timerName);
            // Strictly more than a day breaks the row: with a Day() of 86400 seconds, a last tick
            // exactly 86400 seconds ago still resumes the countdown, one 90000 seconds ago does
            // not.
            const bool broken = away > Day();
            if (dLog) {
                Log::Debug("{} {}interrupted, timespan: {}", GetUniqueName(), broken ? "" : "not ",
                           away.TotalSeconds());
            }
            if (broken) {
                ResetCurrentCount();
                StartNewTimer();
            } else {
                StartExistingTimer();
            }
        } else {
            if (dLog) {
                Log::Debug("{}timer not exist: {}", GetUniqueName(), timerName);
            }
            StartNewTimer();
        }
    }
    AddRewardHandler();
}

void DaysRowAchievement::OnFrame() {
    if (IsWork && gTimer) {
        gTimer->Update();
    }
}

void DaysRowAchievement::StartNewTimer() {
    if (dLog) {
        Log::Debug("start new");
    }
    gTimer = ListenedTimer(NewTimer(timerName, {.hours = hours, .minutes = minutes}),
                           {this, &DaysRowAchievement::TickHandler}, {this, &DaysRowAchievement::TimePassedHandler});
    IsWork = true;
}

void DaysRowAchievement::StartExistingTimer() {
    gTimer = ListenedTimer(StoredTimer(timerName), {this, &DaysRowAchievement::TickHandler},
                           {this, &DaysRowAchievement::TimePassedHandler});
    IsWork = true;
}

void DaysRowAchievement::TickHandler(int days, int restHours, int restMinutes, float seconds) {
    SetRest(days, restHours, restMinutes, seconds);
    TickRestDaysHourMinSecEvent(days, restHours, restMinutes, seconds);
}

void DaysRowAchievement::TimePassedHandler() {
    if (dLog) {
        Log::Debug("{} time passed", GetUniqueName());
    }
    IsWork = false;
    // The day is counted before listeners hear of it and before the target is checked, so the day
    // just finished can be the one that ends the cycle.
    IncCurrentCount();
    TimePassEvent();
    if (!TargetAchieved()) {
        StartNewTimer();
    }
}

// The length of one countdown, also used as the longest absence allowed: 24 hours and 0 minutes
// give (24 * 60.0 + 0) * 60 = 86400 seconds.
TimeSpan DaysRowAchievement::Day() const {
    return TimeSpan::FromSeconds((hours * 60.0 + minutes) * 60);
}

} // namespace palq::slot
