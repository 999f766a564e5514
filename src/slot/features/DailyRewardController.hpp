#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "slot/features/FeatureTimer.hpp"

namespace palq::slot {

/// One day's reward of the daily row.
struct GameReward {
    int coins = 0;
    /// For the scene; the daily reward does not raise it.
    CallbackList<> ApplyRewardEvent;

    std::string ToString() const { return std::to_string(coins); }
};

/// A growing reward for each day played in a row. Each day's countdown makes the reward of the next day due; a day
/// without play starts the row again. A reward that is due is kept until it is collected, across runs too.
class DailyRewardController : public Component, public RestTime {
public:
    static inline Ref<DailyRewardController> Instance;

    int hours = 24;
    int minutes = 0;
    /// Day 0 first.
    std::vector<GameReward> rewards;
    /// Day 0's reward is due at the very first start.
    bool startFromZeroDayReward = false;
    /// After the last day the list begins again; otherwise its last reward repeats.
    bool repeatingRewards = true;
    /// When a day's reward becomes due.
    CallbackList<> TimePassEvent;
    FeatureTimer gTimer;
    std::string timerName = "dailyrewardmodern";
    std::string nextRewardDayKey = "nextrewarddaymodern";
    /// The day whose reward waits, so that quitting before collecting it loses nothing.
    std::string rewardDayKey = "rewarddaymodern";
    bool debug = false;
    bool IsWork = false;

    const std::vector<GameReward>& Rewards() const { return rewards; }
    bool RepeatingReward() const { return repeatingRewards; }
    int NextRewardDay() const { return nextRewardDay; }
    /// -1 while nothing is due.
    int RewardDay() const { return rewardDay; }

    /// Collects the due reward; without one it only clears the due day.
    void ApplyReward(const GameReward* reward);
    void LoadNextRewardDay();
    void ResetNextRewardDay();
    void IncNextRewardDay() { SetNextRewardDay(nextRewardDay + 1); }
    void SetNextRewardDay(int day);
    void StartNewTimer();
    void StartExistingTimer();
    void ResetData();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void TickHandler(int days, int restHours, int restMinutes, float seconds) {
        SetRest(days, restHours, restMinutes, seconds);
    }
    void TimePassedHandler();
    void SetRewardDay(int day);
    void Trace(std::string_view line) const;

    int nextRewardDay = 0;
    int rewardDay = -1;
};

} // namespace palq::slot
