#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace palq::slot {

class AchievementsLine;

/// A goal of the slot game with a coin reward that the player collects by hand. Its count and whether it was
/// collected are kept under the name of its kind, so that two achievements of one kind share them.
class Achievement : public Component {
public:
    /// Empty for every machine.
    std::vector<std::string> machineIDs;
    int targetCount = 1;
    int achReward = 0;
    /// Its row in the achievements' popup.
    Template achievementsLineTemplate;
    bool dLog = false;
    std::string prefix = "achievement_";

    /// The count and the target.
    CallbackList<int, int> ChangeCurrentCountEvent;
    CallbackList<int> RewardReceivedEvent;
    CallbackList<> ResetReceivedEvent;

    int CurrentCount() const { return currentCount; }
    bool RewardReceived() const { return rewardReceived; }
    bool TargetAchieved() const { return currentCount >= targetCount; }
    int AchReward() const { return achReward; }
    int TargetCount() const { return targetCount; }

    virtual std::string GetUniqueName() const { return "achievement"; }
    /// Reads what is stored and begins to count.
    virtual void Load() {}

    void LoadCurrentCount();
    void LoadRewardReceived();
    void IncCurrentCount() { IncCurrentCount(1); }
    /// Never beyond the target, nor below zero.
    void IncCurrentCount(int count);
    void ResetCurrentCount();
    void SetRewardReceived() const;
    void ResetRewardReceived();
    /// Collects the reward once the target is reached, and only once.
    void OnGetRewardEvent();
    /// Empty without a row template.
    Ref<AchievementsLine> CreateGuiLine(SceneObject& container);

protected:
    std::string CountKey() const { return prefix + "count_" + GetUniqueName(); }
    std::string ReceivedKey() const { return prefix + "received_" + GetUniqueName(); }
    bool Counts(const std::string& machineID) const;
    /// Pays the reward into the wallet when it is collected.
    void AddRewardHandler();
    /// Loads, and listens to the event while the target is ahead. Loading again adds nothing.
    template <class... Args>
    void LoadAndCountOn(CallbackList<Args...>& event, const Callback<Args...>& handler) {
        LoadRewardReceived();
        LoadCurrentCount();
        if (!TargetAchieved() && !event.Contains(handler)) {
            event.Add(handler);
        }
        AddRewardHandler();
    }

private:
    void PayReward(int reward) const;

    int currentCount = 0;
    bool rewardReceived = false;
};

/// Counts the spins.
class SpinsCountAchievement : public Achievement {
public:
    std::string GetUniqueName() const override { return "spinscount"; }
    void Load() override;

private:
    void OnDestroy() override;
    void SpinEventHandler(const std::string& machineID);
};

/// Counts the spins that won.
class WinCountAchievement : public Achievement {
public:
    std::string GetUniqueName() const override { return "wincount"; }
    void Load() override;

private:
    void OnDestroy() override;
    void WinEventHandler(const std::string& machineID);
};

/// Sums the coins won.
class WinCoinsAmountAchievement : public Achievement {
public:
    std::string GetUniqueName() const override { return "wincoinsamount"; }
    void Load() override;

private:
    void OnDestroy() override;
    void WinCoinsEventHandler(const std::string& machineID, int coins);
};

} // namespace palq::slot
