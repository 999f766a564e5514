/*
 * Counts down to the next daily reward and remembers which one is due. Two stored numbers carry
 * the state: nextRewardDay, which the running countdown will earn, and rewardDay, which waits to
 * be collected, or is -1. OnStart resumes or restarts the timer, OnFrame drives it, and when it
 * runs out TimePassedHandler makes the next day the due one and starts again. ApplyReward clears
 * the due day and pays without touching the countdown.
 */
#include "slot/features/DailyRewardController.hpp"

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/SingleInstance.hpp"

namespace palq::slot {

void DailyRewardController::OnCreate() {
    toolkit::ClaimInstance(*this);
}

void DailyRewardController::OnStart() {
    IsWork = false;
    LoadNextRewardDay();
    rewardDay = Preferences::GetInt(rewardDayKey, -1);
    if (!toolkit::GlobalTimer::Exist(timerName)) {
        Trace("timer not exist: " + timerName);
        StartNewTimer();
        if (startFromZeroDayReward) {
            // Day 0 becomes due now and the next day moves to 1, so the countdown just started
            // earns day 1, not day 0 again.
            ResetNextRewardDay();
            SetRewardDay(0);
            IncNextRewardDay();
        }
        return;
    }
    Trace("timer exist: " + timerName);
    // The last tick is the last moment the game ran; a day away breaks the row, but keeps a reward already earned.
    const TimeSpan away = SinceLastTick(timerName);
    // One full countdown is the limit: 24 hours and 0 minutes give 86400 seconds, so 90000 seconds
    // away reset the row and 80000 resume the stored timer.
    if (away > TimeSpan::FromSeconds((hours * 60.0 + minutes) * 60)) {
        Trace(fmt::format("daily reward interrupted, timespan: {}", away.TotalSeconds()));
        ResetNextRewardDay();
        StartNewTimer();
    } else {
        Trace(fmt::format("daily reward not interrupted, timespan: {}", away.TotalSeconds()));
        StartExistingTimer();
    }
}

void DailyRewardController::OnFrame() {
    if (IsWork && gTimer) {
        gTimer->Update();
    }
}

void DailyRewardController::StartNewTimer() {
    Trace("start new");
    gTimer =
        ListenedTimer(NewTimer(timerName, {.hours = hours, .minutes = minutes}),
                      {this, &DailyRewardController::TickHandler}, {this, &DailyRewardController::TimePassedHandler});
    IsWork = true;
}

void DailyRewardController::StartExistingTimer() {
    gTimer = ListenedTimer(StoredTimer(timerName), {this, &DailyRewardController::TickHandler},
                           {this, &DailyRewardController::TimePassedHandler});
    IsWork = true;
}

void DailyRewardController::TimePassedHandler() {
    Trace("time passed");
    // Has to come before the increment: with 2 as the next day, 2 falls due and 3 is next.
    // Listeners of TimePassEvent already see both.
    SetRewardDay(nextRewardDay);
    IsWork = false;
    IncNextRewardDay();
    TimePassEvent();
    StartNewTimer();
}

void DailyRewardController::ApplyReward(const GameReward* reward) {
    SetRewardDay(-1);
    if (reward) {
        Trace(fmt::format("add coins: {}", reward->coins));
        if (SlotPlayer::Instance) {
            SlotPlayer::Instance->AddCoins(reward->coins);
        } else {
            Log::Error("The daily reward of {} coins has no wallet to go to", reward->coins);
        }
    }
}

void DailyRewardController::LoadNextRewardDay() {
    nextRewardDay = Preferences::GetInt(nextRewardDayKey);
}

void DailyRewardController::ResetNextRewardDay() {
    Trace("reset reward day");
    nextRewardDay = 0;
    Preferences::SetInt(nextRewardDayKey, nextRewardDay);
}

void DailyRewardController::SetNextRewardDay(int day) {
    // The day may grow past the end of the list; DailyRewardPU folds it back into range to show
    // it.
    nextRewardDay = rewards.empty() ? 0 : day;
    Preferences::SetInt(nextRewardDayKey, nextRewardDay);
}

void DailyRewardController::ResetData() {
    ResetNextRewardDay();
    SetRewardDay(-1);
    toolkit::GlobalTimer::RemoveTimerPrefs(timerName);
}

void DailyRewardController::SetRewardDay(int day) {
    rewardDay = day;
    if (day < 0) {
        // OnStart reads a missing key as -1, so deleting it records that nothing is due.
        Preferences::DeleteKey(rewardDayKey);
    } else {
        Preferences::SetInt(rewardDayKey, day);
    }
}

void DailyRewardController::Trace(std::string_view line) const {
    if (debug) {
        Log::Debug("{}", line);
    }
}

} // namespace palq::slot
