#pragma once

#include <vector>

#include "toolkit/windows/PopUpsController.hpp"

namespace palq::slot {

class AchievementsLine;

/// The achievements' popup: a row for each achievement, made anew whenever it opens.
class AchievementsPU : public toolkit::PopUpsController {
public:
    // Set by the scene.
    Ref<SceneObject> LinesParent;
    /// Hints that the rows scroll.
    Ref<SceneObject> scrollFlag;
    int minItemsCountToShowFlag = 4;

    std::vector<Ref<AchievementsLine>> achievementsLines;

    void RefreshWindow() override;
    void CreateAchievTab();
};

} // namespace palq::slot
