#pragma once

#include <string>

#include "engine/core/Callback.hpp"
#include "engine/core/DateTime.hpp"

namespace palq::toolkit {

/// A span as a designer writes it.
struct TimeSpanHolder {
    int days = 0;
    int hours = 3;
    int minutes = 0;
    int seconds = 0;

    TimeSpan GetTimeSpan() const {
        return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
    }
};

/// A countdown on the wall clock that is kept in the preferences, and so goes on while the application is closed. Its
/// owner calls Update in every frame. Its moments are in UTC, so that a change to or from summer time neither stops it
/// nor ends it early; they are stored as text marked with a Z, and those without the mark are read as local time.
class GlobalTimer : public Referable {
public:
    /// The seconds are whole.
    struct SplitTime {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        float seconds = 0;
    };

    /// Starts a new one, in place of any stored under that name. Hours go up to 24, minutes and seconds up to 60.
    GlobalTimer(std::string timerName, float daySpan, float hoursSpan, float minutesSpan, float secondsSpan);
    /// Continues a stored one. Without that, it does nothing: ask Exist first.
    explicit GlobalTimer(std::string timerName);

    // About once a second.
    CallbackList<double> TickPassedSecondsEvent;
    CallbackList<double> TickRestSecondsEvent;
    CallbackList<int, int, int, float> TickPassedDaysHourMinSecEvent;
    CallbackList<int, int, int, float> TickRestDaysHourMinSecEvent;
    /// Once, with the whole span and the seconds from the start until the end was noticed. It may replace the timer.
    CallbackList<double, double> TimePassedEvent;

    void Update();
    bool IsTimePassed() const { return timePassed; }
    /// As of the latest tick.
    SplitTime PassedTime() const { return passed; }
    SplitTime RestTime() const { return rest; }
    void RemoveTimerPrefs() const { RemoveTimerPrefs(name); }

    static void RemoveTimerPrefs(const std::string& timerName);
    static bool Exist(const std::string& timerName);
    /// The zero date for a timer that does not exist.
    static DateTime GetStartTick(const std::string& timerName);
    static DateTime GetEndTick(const std::string& timerName);
    static DateTime GetLastTick(const std::string& timerName);
    /// The moment of UTC; the present for a text that is empty or cannot be read.
    static DateTime DTFromSring(const std::string& dtString);
    static double GetTimeSpanSeconds(DateTime dtStart, DateTime dtEnd) { return (dtEnd - dtStart).TotalSeconds(); }
    static double GetTimeSpanSeconds(const std::string& dtStart, const std::string& dtEnd);

private:
    void Tick(DateTime currentDT);
    void CalcTime();

    std::string name;
    bool running = false;
    bool timePassed = false;
    DateTime startDT;
    DateTime lastDT;
    DateTime endDT;
    SplitTime passed;
    SplitTime rest;
};

} // namespace palq::toolkit
