#pragma once

#include <vector>

#include "slot/features/Achievement.hpp"

namespace palq::slot {

/// Loads the scene's achievements and says whether one of them waits to be collected.
class AchievementsController : public Component {
public:
    static inline Ref<AchievementsController> Instance;

    std::vector<Ref<Achievement>> achievements;
    /// Whenever a count or a collection may have changed it.
    CallbackList<bool> HaveTargetAchievedEvent;

    bool HaveTargetAchieved() const { return haveTargetAchieved; }
    void CheckState();

private:
    void OnStart() override;

    bool haveTargetAchieved = false;
};

} // namespace palq::slot
