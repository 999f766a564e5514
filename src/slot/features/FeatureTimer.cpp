/*
 * Works out what is left on a stored timer and formats a countdown as text.
 */
#include "slot/features/FeatureTimer.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace palq::slot {

toolkit::GlobalTimer::SplitTime RestNow(const std::string& name) {
    const double seconds = (toolkit::GlobalTimer::GetEndTick(name) - DateTime::UtcNow()).TotalSeconds();
    // An end already past gives zero, not a negative time; 3725.4 seconds left become 3725, that
    // is 1 hour, 2 minutes and 5 seconds.
    const TimeSpan whole = TimeSpan::FromSeconds(std::max(0.0, std::round(seconds)));
    return {whole.Days(), whole.Hours(), whole.Minutes(), static_cast<float>(whole.Seconds())};
}

std::string ClockText(int hours, int minutes, float seconds) {
    return fmt::format("{:02}:{:02}:{:02.0f}", hours, minutes, seconds);
}

} // namespace palq::slot
