/*
 * Loads the achievements and announces whether a reward waits, checking again after each change of
 * a count and each collection. Only the component that claims the single instance does so.
 */
#include "slot/features/AchievementsController.hpp"

#include <algorithm>

#include "toolkit/SingleInstance.hpp"

namespace palq::slot {

void AchievementsController::OnStart() {
    if (!toolkit::ClaimInstance(*this)) {
        return;
    }
    for (const Ref<Achievement>& achievement : achievements) {
        achievement->Load();
        achievement->ChangeCurrentCountEvent.Add({this, &AchievementsController::CheckState});
        achievement->RewardReceivedEvent.Add({this, &AchievementsController::CheckState});
    }
    // Loading raises no count event, so the stored state needs this first check.
    CheckState();
}

void AchievementsController::CheckState() {
    haveTargetAchieved = std::ranges::any_of(achievements, [](const Ref<Achievement>& achievement) {
        return achievement->TargetAchieved() && !achievement->RewardReceived();
    });
    HaveTargetAchievedEvent(haveTargetAchieved);
}

} // namespace palq::slot
