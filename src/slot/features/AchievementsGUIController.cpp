/*
 * Shows a flag image while an achievement's reward waits to be collected, following the
 * controller's event from the moment the controller exists.
 */
#include "slot/features/AchievementsGUIController.hpp"

#include "slot/features/AchievementsController.hpp"

namespace palq::slot {

void AchievementsGUIController::OnStart() {
    StartRoutine(WaitForController());
}

void AchievementsGUIController::OnDestroy() {
    // The controller may be gone already, or may never have come.
    if (AchievementsController::Instance) {
        AchievementsController::Instance->HaveTargetAchievedEvent.Remove({this, &AchievementsGUIController::Refresh});
    }
}

Routine AchievementsGUIController::WaitForController() {
    // The controller may come from a scene that starts after this one.
    while (!AchievementsController::Instance) {
        co_await EndOfFrame();
    }
    AchievementsController::Instance->HaveTargetAchievedEvent.Add({this, &AchievementsGUIController::Refresh});
    // The controller may have announced its state before this listener was added, so the current
    // one is read once by hand.
    Refresh(AchievementsController::Instance->HaveTargetAchieved());
}

void AchievementsGUIController::Refresh(bool haveTargetAchieved) const {
    if (actionFlagImage) {
        actionFlagImage->SetEnabled(haveTargetAchieved);
    }
}

} // namespace palq::slot
