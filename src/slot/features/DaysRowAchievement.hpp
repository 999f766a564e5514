#pragma once

#include "slot/features/Achievement.hpp"
#include "slot/features/FeatureTimer.hpp"

namespace palq::slot {

/// Counts the days played in a row: a day counts once its countdown has run out, and a day without play breaks the row.
class DaysRowAchievement : public Achievement, public RestTime {
public:
    DaysRowAchievement() { dLog = true; }

    CallbackList<> TimePassEvent;
    CallbackList<int, int, int, float> TickRestDaysHourMinSecEvent;
    int hours = 24;
    int minutes = 0;
    FeatureTimer gTimer;
    std::string timerName = "slot_daysrowachievement_timer";
    bool IsWork = false;

    std::string GetUniqueName() const override { return "daysrow"; }
    void Load() override;

private:
    void OnFrame() override;
    void StartNewTimer();
    void StartExistingTimer();
    void TickHandler(int days, int restHours, int restMinutes, float seconds);
    void TimePassedHandler();
    TimeSpan Day() const;
};

} // namespace palq::slot
