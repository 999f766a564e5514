/*
 * Shows the time left until a given moment and refreshes it from a routine, which calls StopTimer
 * itself once the moment has passed.
 */
#include "game/screens/boxes/TimerView.hpp"

#include "engine/scene/SceneObject.hpp"

namespace palq {

void TimerView::StartTimer(DateTime requestEndTime) {
    // Ends an earlier countdown first, so that two routines never write the label. It may also
    // swap the labels, which the next lines undo.
    StopTimer();
    TimeLabel->Object().SetActive(true);
    if (TimeOutLabel) {
        TimeOutLabel->Object().SetActive(false);
    }
    endTime = requestEndTime;
    ShowTime();
    refreshing = StartRoutine(Refresh());
}

void TimerView::StopTimer() {
    refreshing.Stop();
    if (TimeOutLabel) {
        TimeLabel->Object().SetActive(false);
        TimeOutLabel->Object().SetActive(true);
    } else {
        ShowTime();
    }
}

std::string TimerView::ToString(int remainTime) const {
    const TimeSpan span = TimeSpan::FromSeconds(remainTime);
    const auto hours = static_cast<int>(span.TotalHours());
    // Hours are not cut into days: 90000 seconds give 25:00:00.
    const std::string rest = fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    return hours > 0 || AlwaysKeepHourDigit ? fmt::format("{:02}:{}", hours, rest) : rest;
}

Routine TimerView::Refresh() {
    while (!IsEndTimer()) {
        co_await Seconds(static_cast<float>(UpdateIntervalSeconds));
        ShowTime();
    }
    StopTimer();
}

void TimerView::ShowTime() const {
    // Past the end the time stays at zero.
    TimeLabel->Text = ToString(static_cast<int>(std::max((endTime - DateTime::UtcNow()).TotalSeconds(), 0.0)));
}

} // namespace palq
