#pragma once

#include "engine/core/Statics.hpp"
#include "engine/text/TextRenderer.hpp"
#include "engine/ui/Label.hpp"
#include "slot/features/FeatureTimer.hpp"
#include "slot/features/OwedWheelSpin.hpp"
#include "toolkit/windows/PopUpsController.hpp"

namespace palq::wheel {
class FortuneWheelInstantiator;
class WheelController;
} // namespace palq::wheel

namespace palq::slot {

/// A free spin of the fortune wheel once a day. A spin that waits is kept until it is taken, across runs too, and one
/// that a closed game cut short stops where it would have at its next try.
class DailySpinController : public Component, public RestTime {
public:
    static inline Ref<DailySpinController> Instance;

    int hours = 24;
    int minutes = 0;
    // Set by the scene.
    /// Opened behind the wheel.
    Template screenTemplate;
    Ref<TextRenderer> timerTextMesh;
    Ref<ui::Label> timerText;
    /// When the free spin becomes available.
    CallbackList<> TimePassEvent;
    /// Its own, since whoever listens to an instantiator pays its results.
    Ref<wheel::FortuneWheelInstantiator> fwInstantiator;

    FeatureTimer gTimer;
    Ref<toolkit::PopUpsController> screen;
    std::string timerName = "dailySpinTimer";
    std::string haveDailySpinKey = "dailySpinWaiting";
    std::string outcomeKey = "dailySpinOutcome";
    bool debug = false;
    bool IsWork = false;

    static bool HaveDailySpin() { return haveDailySpin; }

    /// Only while a free spin waits.
    void OpenSpinGame() const;
    void CloseSpinGame() const;
    void SetTimerText(const std::string& text) const;
    void StartNewTimer();
    void StartExistingTimer();
    void ResetData() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void TickHandler(int days, int restHours, int restMinutes, float seconds);
    /// Shows the time left at once, without waiting for the timer's first tick.
    void TickNow();
    void TimePassedHandler();
    void WheelCreated(wheel::WheelController& wheel);
    void SpinResult(int coins, bool);
    void SpinStarted(int place, int gold) const;
    void WheelClosed();
    void SetHaveDailySpin(bool have) const;
    void Trace(std::string_view line) const;
    OwedWheelSpin Outcome() const { return OwedWheelSpin(outcomeKey); }

    static inline Static<bool> haveDailySpin{false};
};

} // namespace palq::slot
