/*
 * Runs the countdown to a gift of coins and pays it on request. Starting a timer sets IsWork,
 * which lets OnFrame update it; once the time has passed, HaveGift turns true and the listeners
 * are told. ApplyReward pays only in that state and then restarts the countdown, which takes the
 * gift back before the next timer begins.
 */
#include "slot/features/TimeGiftController.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/SingleInstance.hpp"

namespace palq::slot {

void TimeGiftController::OnCreate() {
    toolkit::ClaimInstance(*this);
}

void TimeGiftController::OnStart() {
    HaveGift = false;
    // Already set when a timer was started before this ran; starting another here would replace
    // it.
    if (IsWork) {
        return;
    }
    if (countGlobalTime && toolkit::GlobalTimer::Exist(giftTimerName)) {
        StartExistingTimer();
    } else {
        StartNewTimer();
    }
}

void TimeGiftController::OnFrame() {
    if (IsWork && gTimer) {
        gTimer->Update();
    }
}

void TimeGiftController::StartNewTimer() {
    if (debug) {
        Log::Debug("start new");
    }
    gTimer = ListenedTimer(NewTimer(giftTimerName, {.hours = 0, .minutes = giftTime}),
                           {this, &TimeGiftController::TickHandler}, {this, &TimeGiftController::TimePassedHandler});
    IsWork = true;
    TickNow();
}

void TimeGiftController::StartExistingTimer() {
    gTimer = ListenedTimer(StoredTimer(giftTimerName), {this, &TimeGiftController::TickHandler},
                           {this, &TimeGiftController::TimePassedHandler});
    IsWork = true;
    TickNow();
}

void TimeGiftController::TickNow() {
    const toolkit::GlobalTimer::SplitTime rest = RestNow(giftTimerName);
    TickHandler(rest.days, rest.hours, rest.minutes, rest.seconds);
}

void TimeGiftController::TickHandler(int days, int hours, int minutes, float seconds) {
    SetRest(days, hours, minutes, seconds);
    TickRestDaysHourMinSecEvent(days, hours, minutes, seconds);
}

void TimeGiftController::TimePassedHandler(double plannedSeconds, double elapsedSeconds) {
    HaveGift = true;
    Log::Debug("Time Passed event : {} : {}", plannedSeconds, elapsedSeconds);
    RaiseGiftEvent(true);
}

int TimeGiftController::ApplyReward() {
    // Hiding the button is the HUD's affair; a gift is paid only once its countdown has passed.
    if (!HaveGift) {
        return 0;
    }
    // With the defaults this pays from 10 to 19 coins.
    const int coins = Random::Range(minCoins, maxCoins);
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->AddCoins(coins);
    }
    // Clears HaveGift, so a second call before the next countdown has passed returns 0.
    Restart();
    return coins;
}

void TimeGiftController::Restart() {
    // Listeners hear `false` only when a gift was waiting; restarting a countdown that still runs
    // does not raise the event.
    if (HaveGift) {
        HaveGift = false;
        RaiseGiftEvent(false);
    }
    StartNewTimer();
}

} // namespace palq::slot
