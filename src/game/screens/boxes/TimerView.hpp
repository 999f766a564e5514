#pragma once

#include <string>

#include "engine/core/DateTime.hpp"
#include "engine/ui/Label.hpp"

namespace palq {

/// Counts down to a moment of UTC.
class TimerView : public Component {
public:
    Ref<ui::Label> TimeLabel;
    /// When there is one, it takes the time's place at the end.
    Ref<ui::Label> TimeOutLabel;
    int UpdateIntervalSeconds = 1;
    bool AlwaysKeepHourDigit = true;

    void StartTimer(DateTime requestEndTime);
    void StopTimer();
    bool IsEndTimer() const { return DateTime::UtcNow() >= endTime; }
    std::string ToString(int remainTime) const;

private:
    Routine Refresh();
    void ShowTime() const;

    DateTime endTime;
    RoutineHandle refreshing;
};

} // namespace palq
