/*
 * Keeps the moment at which each reward is free again, both in a shared variable and in the
 * preferences, and raises a flag once it has passed. OnStart loads the moments and starts Poll,
 * which checks them every second; the Reset methods lower the flag, set a new moment and tell the
 * listeners. The ad-free reminder stands apart, as a date in local time stored as text.
 */
#include "game/core/time/TimeSystem.hpp"

#include "engine/core/DateTime.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/time/StoredTicks.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "messaging/Variables.hpp"

namespace palq {
namespace {

// This key and the two below also stand in the list by which StoredTicks turns old saves into UTC,
// so a change must be made in both places.
constexpr const char* kFreeRewardTimeKey = "FreeRewardTime";
constexpr const char* kWheelTimeKey = "LuckyWheelRewardTime";
constexpr const char* kWheelAlarmKey = "LuckyWheelRewardAlarmTime";
constexpr const char* kAdFreeDateKey = "AddFreeDate";
constexpr const char* kDatePattern = "yyyy/MM/dd HH:mm:ss";

std::int64_t TicksAfter(std::int64_t seconds) {
    return DateTime::UtcNow().ticks + seconds * TimeSpan::kTicksPerSecond;
}

void SetAndStore(LongVariable& variable, const char* key, std::int64_t ticks) {
    variable.SetValue(ticks);
    StoredTicks::Set(key, ticks);
}

bool IsRewardedAdReady() {
    return AdSystem::Instance->IsReady(AdSystem::AdType::Reward);
}

std::string TwoDigits(int number) {
    // The sign is written apart so that it does not use up the padding: -5 gives "-05", where
    // {:02} alone would give "-5".
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

} // namespace

bool TimeSystem::RewardAvailableTime(std::int64_t rewardTime) {
    // A moment that was never stored is 0 and so counts as available.
    return rewardTime <= DateTime::UtcNow().ticks;
}

bool TimeSystem::RewardAlarmAvailableTime() const {
    return DateTime::UtcNow().ticks > LuckyWheelRewardAlarmTime->Value();
}

std::string TimeSystem::GetRemainTimeString(std::int64_t rewardTime) {
    // A time that was never set lies two thousand years back, which is more seconds than an int holds.
    constexpr std::int64_t kMostTicks = std::numeric_limits<int>::max() * TimeSpan::kTicksPerSecond;
    const std::int64_t now = DateTime::UtcNow().ticks;
    const std::int64_t ticksLeft = std::clamp(rewardTime, now - kMostTicks, now + kMostTicks) - now;
    // Part of a second is dropped, so "00:00" can show for up to a second before the reward is
    // free.
    return MakeTimeFromSecond(static_cast<int>(ticksLeft / TimeSpan::kTicksPerSecond));
}

std::string TimeSystem::MakeTimeFromSecond(int seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 3600;
    if (seconds < kHour) {
        return TwoDigits(seconds / kMinute) + ":" + TwoDigits(seconds % kMinute);
    }
    // Hours are split off once and the rest is below an hour, so the call goes one level deep:
    // 3725 gives "01:" and then 125 gives "02:05". Hours do not wrap into days.
    return TwoDigits(seconds / kHour) + ":" + MakeTimeFromSecond(seconds % kHour);
}

void TimeSystem::ResetAlarm(std::int64_t coolTime) {
    SetAndStore(*LuckyWheelRewardAlarmTime, kWheelAlarmKey, TicksAfter(coolTime));
}

std::string TimeSystem::ResetLuckyWheelReward(std::int64_t coolTime) {
    // Worked out once, so that the reward and its reminder fall on the same tick.
    const std::int64_t availableAt = TicksAfter(coolTime);
    LuckyWheelRewardAvailable->SetValue(false);
    SetAndStore(*LuckyWheelRewardTime, kWheelTimeKey, availableAt);
    SetAndStore(*LuckyWheelRewardAlarmTime, kWheelAlarmKey, availableAt);
    // Comes after the flag and both times are set, so listeners find the new state.
    OnLuckyWheelRewardReset();
    return GetRemainTimeString(availableAt);
}

std::string TimeSystem::ResetFreeReward(std::int64_t coolTime) {
    const std::int64_t availableAt = TicksAfter(coolTime);
    FreeRewardAvailable->SetValue(false);
    SetAndStore(*FreeRewardTime, kFreeRewardTimeKey, availableAt);

    int& row = GameModel::Instance->GameData.FreeRewardNowIndex;
    // Wraps to the first row after the last: with 3 rows, 2 becomes 3 and then 0. An empty table
    // also gives 0.
    if (++row >= std::ssize(TableDatabaseSystem::Instance().FreeRewards)) {
        row = 0;
    }
    PlayerPrefsModel::SetInt("FreeRewardNowIndex", row);

    if (IsRewardedAdReady()) {
        OnFreeRewardReset();
    }
    return GetRemainTimeString(availableAt);
}

bool TimeSystem::IsAdsFreeAlarmShow() {
    const auto heldUntil = DateTime::Parse(PlayerPrefsModel::GetString(kAdFreeDateKey, ""), kDatePattern);
    // A date that is missing or cannot be parsed does not hold the reminder back.
    return !heldUntil || *heldUntil < DateTime::Now();
}

void TimeSystem::AddFreeAlarmSetting(int disableDays) {
    PlayerPrefsModel::SetString(kAdFreeDateKey, DateTime::Now().AddDays(disableDays).Format(kDatePattern));
    PlayerPrefsModel::Save();
}

void TimeSystem::OnStart() {
    FreeRewardTime->SetValue(StoredTicks::Get(kFreeRewardTimeKey));
    FreeRewardAvailable->SetValue(false);
    LuckyWheelRewardTime->SetValue(StoredTicks::Get(kWheelTimeKey));
    LuckyWheelRewardAlarmTime->SetValue(StoredTicks::Get(kWheelAlarmKey));
    LuckyWheelRewardAvailable->SetValue(false);
    LuckyWheelRewardAvailable->SetValue(RewardAvailableTime(LuckyWheelRewardTime->Value()));
    FreeRewardAvailable->SetValue(IsRewardedAdReady() && RewardAvailableTime(FreeRewardTime->Value()));
    // Must follow the loading above, because Poll decides from these times.
    StartRoutine(Poll());
}

Routine TimeSystem::Poll() {
    const auto release = [](BoolVariable& available, const LongVariable& time) {
        // Only raises a flag that is down, so SetValue is not repeated every second. Lowering it
        // is left to the Reset methods.
        if (!available.Value() && RewardAvailableTime(time.Value())) {
            available.SetValue(true);
        }
    };
    while (true) {
        release(*LuckyWheelRewardAvailable, *LuckyWheelRewardTime);
        release(*FreeRewardAvailable, *FreeRewardTime);
        co_await Seconds(1);
    }
}

} // namespace palq
