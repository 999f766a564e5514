#include "slot/features/FeatureTimer.hpp"

#include <fmt/format.h>

namespace palq::slot {

std::string ClockText(int hours, int minutes, float seconds) {
    return fmt::format("{:02}:{:02}:{:02.0f}", hours, minutes, seconds);
}

} // namespace palq::slot
