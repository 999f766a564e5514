#pragma once

#include "engine/scene/Component.hpp"
#include "slot/features/FeatureTimer.hpp"

namespace palq::slot {

/// A few coins, free every `giftTime` minutes of play.
class TimeGiftController : public Component, public RestTime {
public:
    static inline Ref<TimeGiftController> Instance;

    std::string giftTimerName = "gift_timer";
    /// In minutes.
    int giftTime = 20;
    /// Goes on with the countdown of the last run; otherwise each start counts from the beginning.
    bool countGlobalTime = false;
    int minCoins = 10;
    /// Not included.
    int maxCoins = 20;
    FeatureTimer gTimer;
    bool debug = true;
    bool IsWork = false;
    bool HaveGift = false;

    CallbackList<int, int, int, float> TickRestDaysHourMinSecEvent;
    /// Whether a gift can be taken.
    CallbackList<bool> RaiseGiftEvent;

    void StartNewTimer();
    void StartExistingTimer();
    /// Takes back the gift and counts down again.
    void Restart();
    /// Pays the gift when one is waiting, and says how much it was: 0 when none is.
    int ApplyReward();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void TickHandler(int days, int hours, int minutes, float seconds);
    /// Shows the time left at once, without waiting for the timer's first tick.
    void TickNow();
    void TimePassedHandler(double plannedSeconds, double elapsedSeconds);
};

} // namespace palq::slot
