#pragma once

#include "engine/scene/Component.hpp"
#include "slot/features/FeatureTimer.hpp"

namespace palq::slot {

/// An offer that can be bought for a while and is then away for a while, on two stored timers, so that the cycle goes
/// on while the game is closed.
class DealSaleController : public Component, public RestTime {
public:
    using TickEvent = CallbackList<int, int, int, float>;
    /// The whole span and the seconds that really went by.
    using PassedEvent = CallbackList<double, double>;

    static inline Ref<DealSaleController> Instance;

    toolkit::TimeSpanHolder workingTimeSpan;
    toolkit::TimeSpanHolder pausedTimeSpan;
    TickEvent WorkingDealTickRestDaysHourMinSecEvent;
    TickEvent PausedDealTickRestDaysHourMinSecEvent;
    PassedEvent WorkingDealTimePassedEvent;
    PassedEvent PausedDealTimePassedEvent;
    /// When a window or a pause begins or goes on.
    CallbackList<> WorkingDealStartEvent;
    CallbackList<> PausedDealStartEvent;
    bool debug = false;
    std::string dealWorkingTimerName = "dealWorking_Timer";
    std::string dealPausedTimerName = "dealPaused_Timer";
    std::string dealIAPsaveKey = "dealiapkey";
    FeatureTimer gTimer;
    bool IsWork = false;
    bool IsDealTime = false;

    void StartNewWorkingTimer();
    void StartExistingWorkingTimer();
    void StartNewPausedTimer();
    void StartExistingPausedTimer();
    void ResetData();

private:
    /// One phase: its timer, its handlers and the event that announces it.
    struct Phase {
        bool dealTime;
        std::string DealSaleController::* timerName;
        toolkit::TimeSpanHolder DealSaleController::* span;
        void (DealSaleController::*tick)(int, int, int, float);
        void (DealSaleController::*passed)(double, double);
        CallbackList<> DealSaleController::* startEvent;
    };

    static const Phase kWorking;
    static const Phase kPaused;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void StartTimer(const Phase& phase, bool continued);
    void WorkingTickHandler(int days, int hours, int minutes, float seconds);
    void PausedTickHandler(int days, int hours, int minutes, float seconds);
    void WorkingPassedHandler(double plannedSeconds, double elapsedSeconds);
    void PausedPassedHandler(double plannedSeconds, double elapsedSeconds);
    void Trace(std::string_view line) const;
};

} // namespace palq::slot
