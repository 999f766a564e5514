/*
 * Runs a countdown whose start, end and latest tick are stored as texts, so that a later object
 * can pick it up by name. Update drives it: at least a second after the last tick it stores and
 * announces a new one, and once the end is reached it deletes the keys and reports the end.
 * Listeners may destroy the timer during these calls, which decides the order of steps in Update.
 */
#include "toolkit/timers/GlobalTimer.hpp"

#include <algorithm>
#include <array>

#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/storage/Preferences.hpp"
#include "toolkit/timers/CustomProvider.hpp"

namespace palq::toolkit {
namespace {

constexpr const char* kStartSuffix = "_startTick";
constexpr const char* kEndSuffix = "_endTick";
constexpr const char* kLastSuffix = "_lastTick";
constexpr std::array kSuffixes{kStartSuffix, kEndSuffix, kLastSuffix};

std::string_view DatePattern() {
    return CustomProvider().GetFormat(CustomProvider::FormatType::DateTime).value();
}

/// Marks a stored moment as one of UTC. Those written before were in local time, and have no mark.
constexpr char kUtcMark = 'Z';

// The pattern has whole seconds, so a moment read back has lost its fraction.
std::string Text(DateTime moment) {
    return moment.Format(DatePattern()) + kUtcMark;
}

DateTime Stored(const std::string& timerName, const char* suffix) {
    return GlobalTimer::Exist(timerName) ? GlobalTimer::DTFromSring(Preferences::GetString(timerName + suffix))
                                         : DateTime();
}

GlobalTimer::SplitTime Split(TimeSpan span) {
    // Rounded as a whole, so that 59.6 s left reads as a minute and not as 60 seconds.
    const TimeSpan whole = TimeSpan::FromSeconds(std::round(span.TotalSeconds()));
    return {whole.Days(), whole.Hours(), whole.Minutes(), static_cast<float>(whole.Seconds())};
}

} // namespace

GlobalTimer::GlobalTimer(std::string timerName, float daySpan, float hoursSpan, float minutesSpan, float secondsSpan)
    : name(std::move(timerName)), running(true), startDT(DateTime::UtcNow()), lastDT(startDT) {
    // Days have no upper limit, and negative parts count as zero. One day, 30 hours, 90 minutes
    // and 5 seconds become 48 hours, 60 minutes and 5 seconds, a span of 176405.
    const double hours = std::max(0.0f, daySpan) * 24.0 + std::clamp(hoursSpan, 0.0f, 24.0f);
    const double span = (hours * 60 + std::clamp(minutesSpan, 0.0f, 60.0f)) * 60 + std::clamp(secondsSpan, 0.0f, 60.0f);
    endDT = startDT.AddSeconds(span);
    Preferences::SetString(name + kStartSuffix, Text(startDT));
    Preferences::SetString(name + kEndSuffix, Text(endDT));
    Preferences::SetString(name + kLastSuffix, Text(lastDT));
    Log::Debug("-------------------- new timer: {} ; initTime: {} ;startTD: {} ;endTD: {} -----------------------",
               name, span, Text(startDT), Text(endDT));
}

// Exist reads the member, as the parameter has been moved from; this works because name is
// declared before running.
GlobalTimer::GlobalTimer(std::string timerName) : name(std::move(timerName)), running(Exist(name)) {
    if (running) {
        // Ticks count from now, so the first comes a second after resuming; an end that passed
        // meanwhile is found by the next Update.
        lastDT = DateTime::UtcNow();
        startDT = GetStartTick(name);
        endDT = GetEndTick(name);
        Log::Debug("-------------------- continue timer: {} ; end time: {} ------------------------", name,
                   Text(endDT));
    }
}

void GlobalTimer::Update() {
    if (!running) {
        return;
    }
    const Ref self = this;
    const DateTime currentDT = DateTime::UtcNow();
    if (GetTimeSpanSeconds(lastDT, currentDT) >= 1) {
        Tick(currentDT);
    }
    // A listener in Tick may have destroyed the timer; self is then null, and endDT is not read.
    if (self && currentDT >= endDT) {
        // The keys go before the event, because a listener may start a new timer under the same
        // name, whose keys would otherwise be deleted.
        RemoveTimerPrefs();
        running = false;
        timePassed = true;
        TimePassedEvent(GetTimeSpanSeconds(startDT, endDT), GetTimeSpanSeconds(startDT, currentDT));
    }
}

// It works on a copy, because a listener may replace the timer.
void GlobalTimer::Tick(DateTime currentDT) {
    lastDT = currentDT;
    Preferences::SetString(name + kLastSuffix, Text(lastDT));
    CalcTime();

    const GlobalTimer now = *this;
    now.TickPassedSecondsEvent(GetTimeSpanSeconds(now.startDT, currentDT));
    // A tick that comes after the end still goes out before TimePassedEvent, with 0 seconds left.
    now.TickRestSecondsEvent(std::max(0.0, GetTimeSpanSeconds(currentDT, now.endDT)));
    now.TickPassedDaysHourMinSecEvent(now.passed.days, now.passed.hours, now.passed.minutes, now.passed.seconds);
    now.TickRestDaysHourMinSecEvent(now.rest.days, now.rest.hours, now.rest.minutes, now.rest.seconds);
}

void GlobalTimer::CalcTime() {
    passed = Split(lastDT - startDT);
    rest = Split(std::max(endDT - lastDT, TimeSpan()));
}

void GlobalTimer::RemoveTimerPrefs(const std::string& timerName) {
    for (const char* suffix : kSuffixes) {
        Preferences::DeleteKey(timerName + suffix);
    }
}

bool GlobalTimer::Exist(const std::string& timerName) {
    return std::ranges::all_of(kSuffixes, [&](const char* suffix) { return Preferences::HasKey(timerName + suffix); });
}

DateTime GlobalTimer::GetStartTick(const std::string& timerName) {
    return Stored(timerName, kStartSuffix);
}

DateTime GlobalTimer::GetEndTick(const std::string& timerName) {
    return Stored(timerName, kEndSuffix);
}

DateTime GlobalTimer::GetLastTick(const std::string& timerName) {
    return Stored(timerName, kLastSuffix);
}

DateTime GlobalTimer::DTFromSring(const std::string& dtString) {
    const bool inUtc = dtString.ends_with(kUtcMark);
    const std::optional<DateTime> moment =
        DateTime::Parse(inUtc ? std::string_view(dtString).substr(0, dtString.size() - 1) : dtString, DatePattern());
    if (!moment && !dtString.empty()) {
        Log::Warning("{}--> Bad Format", dtString);
    }
    // An unreadable end is thus taken as the present, and a resumed timer ends at its next Update.
    if (!moment) {
        return DateTime::UtcNow();
    }
    return inUtc ? *moment : moment->ToUniversalTime();
}

double GlobalTimer::GetTimeSpanSeconds(const std::string& dtStart, const std::string& dtEnd) {
    return GetTimeSpanSeconds(DTFromSring(dtStart), DTFromSring(dtEnd));
}

} // namespace palq::toolkit
