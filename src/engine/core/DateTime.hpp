#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace palq {

/// A length of wall-clock time, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    // The parts of the span, each cut toward zero: 25 hours are 1 day and 1 hour.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A date and a time of day, in ticks since 0001-01-01 00:00:00, the zero date. It does not know its time zone.
struct DateTime {
    std::int64_t ticks = 0;

    /// The engine's wall clock, in local time: for what is given in hours of the day or days of the calendar.
    static DateTime Now();
    /// The same in UTC, which a change to or from summer time does not move: for durations and stored moments.
    static DateTime UtcNow();

    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return Of(1970, 1, 1); }
    /// Reads what Format writes with the same pattern; nothing for any other text or a date that does not exist.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    /// In the pattern, yyyy, MM, dd, HH, mm, ss and fff stand for the parts: "yyyy/MM/dd HH:mm:ss".
    std::string Format(std::string_view pattern) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight with which the day begins.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

    /// The local time at this time of UTC.
    DateTime ToLocalTime() const;
    /// The time of UTC at this local time.
    DateTime ToUniversalTime() const;

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

/// What DateTime::Now reads: the computer's clock, or a simulated one that follows engine time and whose zone is UTC
/// unless it is told to keep the computer's.
class WallClock {
public:
    /// Where a simulated clock starts unless told otherwise: a Wednesday at noon.
    static DateTime DefaultStart() { return DateTime::Of(2025, 1, 15, 12); }

    /// Makes the clock a simulated one that reads `now` in UTC, and gives local time in UTC too or, when it is to
    /// `keepZone`, in the zone of the computer (TZ).
    static void Set(DateTime now, bool keepZone = false);
    /// Moves the clock, either way, without a frame passing.
    static void Jump(TimeSpan span);
    static bool IsSimulated();
};

} // namespace palq
