/*
 * Counts time in ticks from the first day of year 1 and leaves the calendar to std::chrono. UtcNow
 * reads the system clock or, once WallClock::Set has been called in this run, a simulated start
 * plus the time of the frames run since; jumps are added to either. Local time is UTC moved by
 * ZoneOffset. Format and Parse share one table of marks, and Parse checks its result by formatting
 * it again.
 */
#include "engine/core/DateTime.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Strings.hpp"
#include "engine/core/Time.hpp"

namespace palq {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;

struct ClockState {
    /// What a simulated clock read when the run began.
    std::optional<DateTime> simulatedStart;
    TimeSpan jumped;
    // Counts only for a simulated clock: when false, its local time equals UTC, whatever the
    // computer's zone.
    bool keepsZone = false;
};

TimeSpan Scaled(double amount, std::int64_t ticksEach) {
    // Some thousands of years: adding it to a date cannot overflow.
    constexpr double kLongest = 2e18;
    // Clamped while still a double, because llround has no defined result beyond the 64-bit range,
    // about 9.2e18.
    return {std::llround(std::clamp(amount * static_cast<double>(ticksEach), -kLongest, kLongest))};
}

// Counted in frames and not in real time, so a simulated clock stands still whenever the frame
// count does.
TimeSpan RunTime() {
    return TimeSpan::FromSeconds(static_cast<double>(Time::SystemClock().frame) * kFrameSeconds);
}

std::chrono::sys_days DayOf(DateTime time) {
    return kFirstDay + std::chrono::days(time.ticks / TimeSpan::kTicksPerDay);
}

/// How far local time is ahead of UTC at that time of UTC.
TimeSpan ZoneOffset(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
    std::tm local{};
    const ClockState& clock = PerRun<ClockState>();
    if ((clock.simulatedStart && !clock.keepsZone) || !localtime_r(&seconds, &local)) {
        return {};
    }
    // `tm_gmtoff` is in seconds, positive east of Greenwich, with summer time included: two hours
    // ahead is 7200.
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

/// The marks of a pattern, each as wide as the digits that stand for it.
constexpr std::array<std::string_view, 7> kMarks{"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};
using Parts = std::array<int, kMarks.size()>;

// In the order of `kMarks`, since the index of a mark there also picks its part.
Parts PartsOf(DateTime time) {
    return {time.Year(),
            time.Month(),
            time.Day(),
            time.Hour(),
            time.Minute(),
            time.Second(),
            time.TimeOfDay().Milliseconds()};
}

std::optional<std::size_t> LeadingMark(std::string_view pattern) {
    const auto* found = std::ranges::find_if(kMarks, [&](std::string_view mark) { return pattern.starts_with(mark); });
    return found != kMarks.end() ? std::optional<std::size_t>(found - kMarks.begin()) : std::nullopt;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, kTicksPerDay);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    const ClockState& clock = PerRun<ClockState>();
    if (clock.simulatedStart) {
        return *clock.simulatedStart + RunTime() + clock.jumped;
    }
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return UnixEpoch() + TimeSpan{sinceEpoch.count()} + clock.jumped;
}

// Adds the parts up without checking them: hour 25 gives 01:00 on the next day, and 31 April gives
// 1 May. The month must be from 1 to 12.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    namespace chrono = std::chrono;
    const chrono::sys_days date = chrono::year(year) / month / day;
    return {Ticks(date - kFirstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second)).count()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    // A part that the pattern leaves out keeps its value from the first tick: "07:30" read as
    // "HH:mm" is 07:30 on 1 January of year 1.
    Parts parts = PartsOf({});
    for (std::size_t at = 0; at < pattern.size();) {
        const auto mark = LeadingMark(pattern.substr(at));
        const std::size_t width = mark ? kMarks[*mark].size() : 1;
        if (mark) {
            parts[*mark] = std::max(ParseInt(text.substr(at, width)).value_or(0), 0);
        }
        at += width;
    }
    const auto [year, month, day, hour, minute, second, millisecond] = parts;
    if (!(std::chrono::year(year) / month / day).ok()) {
        return std::nullopt;
    }

    // Whatever else was wrong, a separator or a part out of its range, does not come out the same again.
    const DateTime time = Of(year, month, day, hour, minute, second).AddMilliseconds(millisecond);
    // "25:00" read as "HH:mm" becomes 01:00 on the next day, which formats as "01:00" and is
    // refused. Year 0 passes the calendar check but lies before the first tick.
    return time.ticks >= 0 && time.Format(pattern) == text ? std::optional(time) : std::nullopt;
}

std::string DateTime::Format(std::string_view pattern) const {
    const Parts parts = PartsOf(*this);
    std::string text;
    while (!pattern.empty()) {
        const auto mark = LeadingMark(pattern);
        const std::size_t width = mark ? kMarks[*mark].size() : 1;
        text += mark ? fmt::format("{:0{}}", parts[*mark], width) : std::string(1, pattern.front());
        pattern.remove_prefix(width);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).day()));
}

DateTime DateTime::ToLocalTime() const {
    return *this + ZoneOffset(*this);
}

// Offsets are looked up by UTC, which is not known yet. Say the zone goes from one to two hours
// ahead at 01:00 UTC: local 01:30, taken as UTC, gives two hours and a guess of 23:30; the offset
// there is one hour, so the result is 00:30.
DateTime DateTime::ToUniversalTime() const {
    // The first guess can fall on the other side of a change to or from summer time.
    return *this - ZoneOffset(*this - ZoneOffset(*this));
}

void WallClock::Set(DateTime now, bool keepZone) {
    // The start is set back by the time already run, so that UtcNow gives exactly `now` at this
    // frame. Replacing the whole state also drops earlier jumps.
    PerRun<ClockState>() = {.simulatedStart = now - RunTime(), .keepsZone = keepZone};
}

void WallClock::Jump(TimeSpan span) {
    // Jumps add up, and a negative span goes back.
    PerRun<ClockState>().jumped.ticks += span.ticks;
}

bool WallClock::IsSimulated() {
    return PerRun<ClockState>().simulatedStart.has_value();
}

} // namespace palq
