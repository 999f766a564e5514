/*
 * Fills the popup with rows: a refresh throws the old ones away, lets each achievement of the
 * controller build its own line, and then hands over to the base window.
 */
#include "slot/features/AchievementsPU.hpp"

#include "slot/features/AchievementsController.hpp"
#include "slot/features/AchievementsLine.hpp"

namespace palq::slot {

void AchievementsPU::RefreshWindow() {
    CreateAchievTab();
    PopUpsController::RefreshWindow();
}

void AchievementsPU::CreateAchievTab() {
    achievementsLines.clear();
    if (LinesParent) {
        for (const Ref<SceneObject>& row : LinesParent->Children()) {
            // Out of sight at once, though an object goes only at the end of the frame.
            row->SetActive(false);
            row->Destroy();
        }
    }
    if (!AchievementsController::Instance || !LinesParent) {
        return;
    }
    for (const Ref<Achievement>& achievement : AchievementsController::Instance->achievements) {
        if (const Ref<AchievementsLine> row = achievement->CreateGuiLine(*LinesParent)) {
            achievementsLines.push_back(row);
        }
    }
    // Counts the rows really made: with the default of 4, three rows hide the hint and four show
    // it.
    if (scrollFlag) {
        scrollFlag->SetActive(std::ssize(achievementsLines) >= minItemsCountToShowFlag);
    }
}

} // namespace palq::slot
