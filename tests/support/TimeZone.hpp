#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/DateTime.hpp"

namespace palq {

/// Berlin's rules, written out so that they need no zone files: an hour ahead of UTC, two in summer time, which begins
/// at 01:00 UTC on the last Sunday of March and ends at 01:00 UTC on the last Sunday of October.
inline constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
inline const DateTime kSummerTimeBegins = DateTime::Of(2025, 3, 30, 1);
inline const DateTime kSummerTimeEnds = DateTime::Of(2025, 10, 26, 1);

/// The process keeps its local time by these rules for as long as this lives.
class TimeZone {
public:
    explicit TimeZone(const char* rules) {
        if (const char* before = std::getenv("TZ")) {
            previous = before;
        }
        setenv("TZ", rules, 1);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous;
};

} // namespace palq
