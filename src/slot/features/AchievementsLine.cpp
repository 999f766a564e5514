/*
 * Makes one row of the achievements' popup and keeps it in step with its achievement.
 * CreateInstance copies the template into the container, hands the copy its achievement and writes
 * the first count; from OnStart to OnDestroy the achievement's events redraw it. Both kinds of
 * redraw end in RefreshRewardGroup, which asks the achievement afresh for its flags, so the row
 * holds no progress of its own.
 */
#include "slot/features/AchievementsLine.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"

namespace palq::slot {

Ref<AchievementsLine> AchievementsLine::CreateInstance(const Template& line, Ref<SceneObject> container,
                                                       Ref<Achievement> achievement) {
    if (!container || !achievement) {
        return {};
    }
    SceneObject& made = line.Instantiate(*container);
    made.SetLocalScale(1);
    const Ref<AchievementsLine> row = made.Get<AchievementsLine>();
    // Set before RefreshCount, which ends in RefreshRewardGroup: without an achievement that
    // returns early and leaves the button and the reward as the template had them.
    row->achievement = achievement;
    row->RefreshCount(achievement->CurrentCount(), achievement->TargetCount());
    return row;
}

void AchievementsLine::OnStart() {
    // Once, though the row's template may have bound it already.
    if (const Callback<> collect{this, &AchievementsLine::GetButton_Click};
        getButton && !getButton->Clicked.Contains(collect)) {
        getButton->Clicked.Add(collect);
    }
    if (achievement) {
        achievement->RewardReceivedEvent.Add({this, &AchievementsLine::RefreshRewardGroup});
        achievement->ChangeCurrentCountEvent.Add({this, &AchievementsLine::RefreshCount});
        achievement->ResetReceivedEvent.Add({this, &AchievementsLine::RefreshRewardGroup});
    }
}

void AchievementsLine::OnDestroy() {
    if (achievement) {
        achievement->RewardReceivedEvent.Remove({this, &AchievementsLine::RefreshRewardGroup});
        achievement->ChangeCurrentCountEvent.Remove({this, &AchievementsLine::RefreshCount});
        achievement->ResetReceivedEvent.Remove({this, &AchievementsLine::RefreshRewardGroup});
    }
}

void AchievementsLine::RefreshCount(int current, int target) const {
    if (countText) {
        countText->Text = fmt::format("{}/{}", current, target);
    }
    RefreshRewardGroup();
}

void AchievementsLine::RefreshRewardGroup() const {
    if (!achievement) {
        return;
    }
    const bool received = achievement->RewardReceived();
    const bool achieved = achievement->TargetAchieved();
    // Ahead of the target the reward shows, at the target the button takes its place, and after
    // collecting both are hidden.
    if (getButton) {
        getButton->Object().SetActive(achieved && !received);
    }
    if (rewardGroup) {
        rewardGroup->SetActive(!achieved && !received);
    }
    if (rewardCountText) {
        rewardCountText->Text = GroupThousands(achievement->AchReward());
    }
}

void AchievementsLine::GetButton_Click() const {
    // Asked again at the press, so a press after collecting does no more than log.
    if (achievement->RewardReceived()) {
        Log::Debug("reward received");
    } else if (achievement->TargetAchieved()) {
        achievement->OnGetRewardEvent();
    }
}

} // namespace palq::slot
