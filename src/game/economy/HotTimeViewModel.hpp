#pragma once

#include "engine/core/DateTime.hpp"
#include "engine/scene/Component.hpp"
#include "messaging/Events.hpp"

namespace palq {

class DevelopmentSetting;
class GameModel;
class GameSettings;

/// The hours of each day in which the daily reward is offered. The super sale runs from then until it is claimed.
class HotTimeViewModel : public Component {
public:
    Ref<BoolVariable> HotTime;
    /// Carries whether a popup may open by itself.
    Ref<BoolVariableEvent> StartCommand;
    Ref<GameEvent> RewardCommand;
    Ref<palq::GameModel> GameModel;
    Ref<palq::DevelopmentSetting> DevelopmentSetting;
    Ref<palq::GameSettings> GameSettings;

    /// The calendar day of a time as yyyymmdd, by which the reward is offered once a day: the day of the month alone
    /// would take a day of a later month for the day of the last claim.
    static int DayOf(DateTime time) { return ((time.Year() * kTwoDigits) + time.Month()) * kTwoDigits + time.Day(); }
    /// The stored day on which the reward was last offered, as DayOf gives it. Older saves kept only the day of the
    /// month: that was today if it is today's, and some earlier day if not.
    static int LastOfferedDay(int stored, DateTime now);

    bool IsActiveHotTimeContents() const;
    /// A whole day has passed since the last claim.
    static bool DailyCheck();
    static void DailySetting();
    /// Grants what the daily reward's popup has drawn.
    static void MyInfoSetting();

private:
    static constexpr int kTwoDigits = 100;

    void OnCreate() override;
    void Check(const Ref<BoolVariable>& enableNotice);
    void UpdateHotTime(DateTime now);
    void Claim();
    void SetRewarded(bool rewarded) const;
};

} // namespace palq
