#pragma once

#include <cstdint>
#include <string>

#include "game/core/boot/Singleton.hpp"

namespace palq {

class BoolVariable;
class LongVariable;

/// The cool-downs of the free reward and of the lucky wheel's free spin, and the times of two reminders. Times are
/// ticks of UTC, so that a change to or from summer time neither stops a cool-down nor ends it early; cool-downs are in
/// seconds. The ad-free reminder is held back by days of the calendar, in local time.
class TimeSystem : public Singleton<TimeSystem> {
public:
    Ref<LongVariable> FreeRewardTime;
    Ref<BoolVariable> FreeRewardAvailable;
    Ref<LongVariable> LuckyWheelRewardTime;
    Ref<BoolVariable> LuckyWheelRewardAvailable;
    Ref<LongVariable> LuckyWheelRewardAlarmTime;
    bool SuperSaleTime = false;

    /// The lobby's button and then the shop's block, which show that a cool-down has begun.
    CallbackList<> OnLuckyWheelRewardReset;
    /// The same for the free reward; called only while a rewarded ad is ready.
    CallbackList<> OnFreeRewardReset;

    static void InitStatic() { ResetInstance(); }

    static bool RewardAvailableTime(std::int64_t rewardTime);
    bool RewardAlarmAvailableTime() const;
    static std::string GetRemainTimeString(std::int64_t rewardTime);
    /// "mm:ss", or "hh:mm:ss" from an hour on.
    static std::string MakeTimeFromSecond(int seconds);

    void ResetAlarm(std::int64_t coolTime);
    /// These two answer with the time that is left, as text.
    std::string ResetLuckyWheelReward(std::int64_t coolTime);
    std::string ResetFreeReward(std::int64_t coolTime);

    static bool IsAdsFreeAlarmShow();
    /// Holds the reminder of the ad-free offer back for that many days.
    static void AddFreeAlarmSetting(int disableDays);

private:
    void OnStart() override;
    Routine Poll();
};

} // namespace palq
