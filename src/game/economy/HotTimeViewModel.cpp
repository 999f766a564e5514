/*
 * Offers the daily reward during set hours, once a day, and grants it when it is claimed. Check
 * clears the offer, asks for the network time and lets UpdateHotTime decide, then opens the
 * reward's popup if no other is showing. Claim grants what the popup has drawn, marks the day as
 * rewarded and ends the sale. The last day and the rewarded flag live both in the game data and in
 * the preferences, and together they keep a day from being offered again after a claim.
 */
#include "game/economy/HotTimeViewModel.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/tables/NativeSystem.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/economy/Inventory.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/NetworkTime.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/popups/DailyRewardPopup.hpp"
#include "game/screens/popups/PopupViewModel.hpp"

namespace palq {
namespace {

constexpr const char* kLastDayKey = "LastHotTimeDay";
constexpr const char* kNextRewardKey = "DailyRewardDate";
constexpr const char* kDatePattern = "yyyy/MM/dd HH:mm:ss";

} // namespace

void HotTimeViewModel::OnCreate() {
    StartCommand->RegisterListener({this, &HotTimeViewModel::Check});
    RewardCommand->RegisterListener({this, &HotTimeViewModel::Claim});
}

bool HotTimeViewModel::IsActiveHotTimeContents() const {
    const BaseDevelopmentOption* option = DevelopmentSetting->ActiveOption();
    // An active development option overrides the game's setting: any value but Disable turns the
    // feature on, even where UseHotTime is false.
    return option ? option->HotTime != OptionStatus::Disable : GameSettings->UseHotTime;
}

void HotTimeViewModel::Check(const Ref<BoolVariable>& enableNotice) {
    // Cleared first, so that the early returns below do not leave an offer standing from an
    // earlier check.
    HotTime->SetValue(false);
    const int lastDay = GameModel->GameData.LastHotTimeDay;
    int currentDay = -1;
    Log::Debug("GameModel::UpdateHotTime: isOnline: {}", BoolText(NativeSystem::isOnline()));
    if (NativeSystem::isOnline()) {
        const DateTime now = NetworkTime::GetTime(true);
        // Zero ticks are treated as having no time, and nothing is offered on a guess from another
        // clock.
        if (now.ticks == 0) {
            return;
        }
        if (!IsActiveHotTimeContents()) {
            Log::Debug("Not supported HotTime");
            return;
        }
        currentDay = DayOf(now);
        // With notices off the stored day is not touched, so a later check can still offer that
        // day's reward.
        if (enableNotice->Value()) {
            UpdateHotTime(now);
        }
    }
    // Another popup only keeps this one from opening; HotTime stays true and the offer stands.
    if (PopupViewModel& popups = PopupViewModel::INSTANCE(); HotTime->Value() && !popups.IsDisplayingPopup()) {
        popups.Open(PopupSlot::kDailyReward);
    }
    Log::Debug("HotTimeViewModel::StartCommand: HotTime: {}, enableNotice: {}, lastDay: {}, currentDay: {}",
               BoolText(HotTime->Value()), BoolText(enableNotice->Value()), lastDay, currentDay);
}

void HotTimeViewModel::UpdateHotTime(DateTime now) {
    const BaseDevelopmentOption* option = DevelopmentSetting->ActiveOption();
    const bool forced = option && option->HotTime == OptionStatus::ForceRun;
    Log::Debug("GameModel::UpdateHotTime: ForceHotTime: {}", BoolText(forced));

    GameData& player = GameModel->GameData;
    const int today = DayOf(now);
    const int lastDay = LastOfferedDay(player.LastHotTimeDay, now);
    // Only a later day is a new one: a clock set back offers nothing, and set forward again nothing more.
    if (forced) {
        PlayerPrefsModel::SetInt(kLastDayKey, today);
        SetRewarded(true);
    } else if (today >= lastDay && player.LastHotTimeDay != today) {
        if (today > lastDay) {
            SetRewarded(false);
        }
        player.LastHotTimeDay = today;
        PlayerPrefsModel::SetInt(kLastDayKey, today);
    }

    const auto& hours = GameSettings->HotTimeOptions;
    // The start hour is included and the end hour is not: 12 to 14 covers 12:00 to 13:59.
    const bool inHours = hours.StartHour <= now.Hour() && now.Hour() < hours.EndHour;
    if (forced || (today == player.LastHotTimeDay && !player.GetHotTimeRewarded && inHours)) {
        // The option can switch the sale on here but not off, so a sale that is already running
        // goes on.
        TimeSystem::Instance().SuperSaleTime |= hours.SuperSaleTime;
        HotTime->SetValue(true);
    }
}

int HotTimeViewModel::LastOfferedDay(int stored, DateTime now) {
    constexpr int kLongestMonth = 31;
    // A full date is far above 31, so a smaller value is a day of the month from an older save. A
    // stored 15 becomes 20240315 on 15 March 2024, and 0 on the 16th, which makes that a new day.
    if (stored > kLongestMonth) {
        return stored;
    }
    return stored == now.Day() ? DayOf(now) : 0;
}

void HotTimeViewModel::Claim() {
    MyInfoSetting();
    DailySetting();
    // Without this mark, the next check within the same hours would offer the reward again.
    SetRewarded(true);
    TimeSystem::Instance().SuperSaleTime = false;
    HotTime->SetValue(false);
}

void HotTimeViewModel::SetRewarded(bool rewarded) const {
    GameModel->GameData.GetHotTimeRewarded = rewarded;
    PlayerPrefsModel::SetBool("GetHotTimeRewarded", rewarded);
}

void HotTimeViewModel::MyInfoSetting() {
    const DailyRewardPopup& reward = *PopupViewModel::INSTANCE().Popup<DailyRewardPopup>(PopupSlot::kDailyReward);
    // A reward of any other type grants nothing here.
    if (reward.DailyRewardType == DailyRewardPopup::kGold) {
        LobbyFrameView::instance->GoldSetting(reward.DailyRewardCount);
    } else if (reward.DailyRewardType == DailyRewardPopup::kPowerItem) {
        IncreasePowerItem(static_cast<PowerItemType>(reward.itemtype), reward.DailyRewardCount);
    }
}

bool HotTimeViewModel::DailyCheck() {
    const auto next = DateTime::Parse(PlayerPrefsModel::GetString(kNextRewardKey), kDatePattern);
    // A missing or unreadable date counts as due, so a player without a stored claim is not locked
    // out.
    return !next || *next < DateTime::Now();
}

void HotTimeViewModel::DailySetting() {
    // The wait is counted from the moment of the claim, not from midnight: a claim at 10:30 is
    // followed by the next after 10:30 tomorrow.
    PlayerPrefsModel::SetString(kNextRewardKey, DateTime::Now().AddDays(1).Format(kDatePattern));
    PlayerPrefsModel::Save();
}

} // namespace palq
