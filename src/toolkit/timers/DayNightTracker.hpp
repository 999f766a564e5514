#pragma once

#include "engine/core/DateTime.hpp"
#include "engine/scene/Component.hpp"

namespace palq::toolkit {

/// Says when it starts whether it is day or night, and again at each change. The night lasts from midnight until five.
class DayNightTracker : public Component {
public:
    CallbackList<> DayEvent;
    CallbackList<> NightEvent;
    float checkPeriod = 1;

private:
    static bool IsDayNow() {
        constexpr int kLastHourOfNight = 4;
        return DateTime::Now().Hour() > kLastHourOfNight;
    }

    void Announce(bool day) { day ? DayEvent() : NightEvent(); }
    void OnStart() override { Announce(IsDayNow()); }

    void OnFrame() override {
        if (nextCheck < Time::Now()) {
            nextCheck = Time::Now() + checkPeriod;
            if (const bool day = IsDayNow(); std::exchange(isDay, day) != day) {
                Announce(day);
            }
        }
    }

    float nextCheck = 0;
    bool isDay = true;
};

} // namespace palq::toolkit
