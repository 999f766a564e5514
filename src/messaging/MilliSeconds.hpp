#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "engine/core/DateTime.hpp"

namespace palq {

/// A count of milliseconds, for timing the start-up.
class MilliSeconds {
public:
    explicit MilliSeconds(std::int64_t count = 0) : milliseconds(count) {}

    /// The time of UTC since the start of year 1, which runs on through a change to or from summer time.
    static MilliSeconds CurrentTime() {
        return MilliSeconds(DateTime::UtcNow().ticks / TimeSpan::kTicksPerMillisecond);
    }

    /// Never negative.
    MilliSeconds GetDiff(MilliSeconds other) const { return MilliSeconds(std::abs(milliseconds - other.milliseconds)); }
    std::string ToString() const { return fmt::format("{0} ms", milliseconds); }
    std::int64_t ToLong() const { return milliseconds; }

private:
    std::int64_t milliseconds;
};

} // namespace palq
