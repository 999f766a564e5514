#pragma once

#include <memory>
#include <string>

#include "toolkit/timers/GlobalTimer.hpp"

namespace palq::slot {

/// The time left on a feature's countdown as of its latest tick.
struct RestTime {
    float RestDays = 0;
    float RestHours = 0;
    float RestMinutes = 0;
    float RestSeconds = 0;

    void SetRest(int days, int hours, int minutes, float seconds) {
        RestDays = static_cast<float>(days);
        RestHours = static_cast<float>(hours);
        RestMinutes = static_cast<float>(minutes);
        RestSeconds = seconds;
    }
};

/// A countdown of a feature, on a stored timer that goes on while the game is closed.
using FeatureTimer = std::unique_ptr<toolkit::GlobalTimer>;

/// The timer, reporting to its owner.
inline FeatureTimer ListenedTimer(FeatureTimer timer, Callback<int, int, int, float> tick,
                                  Callback<double, double> passed) {
    timer->TickRestDaysHourMinSecEvent.Add(std::move(tick));
    timer->TimePassedEvent.Add(std::move(passed));
    return timer;
}

inline FeatureTimer NewTimer(const std::string& name, const toolkit::TimeSpanHolder& span) {
    return std::make_unique<toolkit::GlobalTimer>(name, static_cast<float>(span.days), static_cast<float>(span.hours),
                                                  static_cast<float>(span.minutes), static_cast<float>(span.seconds));
}

inline FeatureTimer StoredTimer(const std::string& name) {
    return std::make_unique<toolkit::GlobalTimer>(name);
}

/// How long ago the stored timer last ticked, that is, since the game last ran with it.
inline TimeSpan SinceLastTick(const std::string& name) {
    return DateTime::UtcNow() - toolkit::GlobalTimer::GetLastTick(name);
}

/// The time left on a stored timer as of now, split as its ticks split it: for a display that is to show it at once,
/// and not only from the timer's first tick a second later.
toolkit::GlobalTimer::SplitTime RestNow(const std::string& name);

/// Hours, minutes and seconds, two digits each; a countdown shows no days.
std::string ClockText(int hours, int minutes, float seconds);

} // namespace palq::slot
