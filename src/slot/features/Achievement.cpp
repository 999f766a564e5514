/*
 * Keeps the progress of achievements in the preferences and pays their rewards. Load reads the
 * stored state and hooks a kind's handler to its game event; the handler filters by machine and
 * passes the amount to IncCurrentCount, which stores it and tells the listeners. Collecting goes
 * through OnGetRewardEvent, whose event reaches PayReward as one of its listeners, so Load must
 * have run before a reward can be paid.
 */
#include "slot/features/Achievement.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/features/AchievementsLine.hpp"
#include "slot/features/GameEvents.hpp"
#include "slot/player/SlotPlayer.hpp"

namespace palq::slot {

void Achievement::LoadCurrentCount() {
    currentCount = Preferences::GetInt(CountKey());
}

void Achievement::LoadRewardReceived() {
    rewardReceived = Preferences::GetInt(ReceivedKey()) == 1;
}

void Achievement::IncCurrentCount(int count) {
    // In 64 bits, since a win may be as large as an int holds.
    currentCount = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{currentCount} + count, 0, targetCount));
    // Listeners hear of the new count before it is stored, so they should take it from the
    // arguments and not from the preferences.
    ChangeCurrentCountEvent(currentCount, targetCount);
    if (dLog) {
        Log::Debug("{} target {}", GetUniqueName(), currentCount);
    }
    Preferences::SetInt(CountKey(), currentCount);
}

void Achievement::ResetCurrentCount() {
    if (currentCount == 0) {
        return;
    }
    currentCount = 0;
    Preferences::SetInt(CountKey(), currentCount);
    ChangeCurrentCountEvent(0, targetCount);
    Log::Debug("Reset current count");
}

void Achievement::SetRewardReceived() const {
    // Only the stored mark is written; the field in memory is left to the caller.
    Preferences::SetInt(ReceivedKey(), 1);
}

void Achievement::ResetRewardReceived() {
    Log::Debug("Reset reward received");
    rewardReceived = false;
    Preferences::SetInt(ReceivedKey(), 0);
    ResetReceivedEvent();
}

void Achievement::OnGetRewardEvent() {
    if (!TargetAchieved() || rewardReceived) {
        return;
    }
    // The mark is set and stored before the event, so a listener that asks for the reward again is
    // turned away above.
    rewardReceived = true;
    SetRewardReceived();
    RewardReceivedEvent(achReward);
}

Ref<AchievementsLine> Achievement::CreateGuiLine(SceneObject& container) {
    if (!achievementsLineTemplate) {
        return {};
    }
    return AchievementsLine::CreateInstance(achievementsLineTemplate, container, *this);
}

bool Achievement::Counts(const std::string& machineID) const {
    return machineIDs.empty() || std::ranges::find(machineIDs, machineID) != machineIDs.end();
}

void Achievement::AddRewardHandler() {
    const Callback<int> pay{this, &Achievement::PayReward};
    // Load may run more than once, and a second entry would pay the reward twice.
    if (!RewardReceivedEvent.Contains(pay)) {
        RewardReceivedEvent.Add(pay);
    }
}

void Achievement::PayReward(int reward) const {
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->AddCoins(reward);
    } else {
        Log::Error("The achievement {} paid {} coins with no wallet to take them", GetUniqueName(), reward);
    }
}

void SpinsCountAchievement::Load() {
    LoadAndCountOn(*GameEvents::SpinEvent, {this, &SpinsCountAchievement::SpinEventHandler});
}

void SpinsCountAchievement::OnDestroy() {
    // The object and method must be the same pair that Load added, or the event would keep a
    // callback to a destroyed achievement.
    GameEvents::SpinEvent->Remove({this, &SpinsCountAchievement::SpinEventHandler});
}

void SpinsCountAchievement::SpinEventHandler(const std::string& machineID) {
    if (Counts(machineID)) {
        IncCurrentCount();
    }
}

void WinCountAchievement::Load() {
    LoadAndCountOn(*GameEvents::WinEvent, {this, &WinCountAchievement::WinEventHandler});
}

void WinCountAchievement::OnDestroy() {
    GameEvents::WinEvent->Remove({this, &WinCountAchievement::WinEventHandler});
}

void WinCountAchievement::WinEventHandler(const std::string& machineID) {
    if (Counts(machineID)) {
        IncCurrentCount();
    }
}

void WinCoinsAmountAchievement::Load() {
    LoadAndCountOn(*GameEvents::WinCoinsEvent, {this, &WinCoinsAmountAchievement::WinCoinsEventHandler});
}

void WinCoinsAmountAchievement::OnDestroy() {
    GameEvents::WinCoinsEvent->Remove({this, &WinCoinsAmountAchievement::WinCoinsEventHandler});
}

void WinCoinsAmountAchievement::WinCoinsEventHandler(const std::string& machineID, int coins) {
    if (Counts(machineID)) {
        // Adds the coins of the win, where the other kinds add 1.
        IncCurrentCount(coins);
    }
}

} // namespace palq::slot
