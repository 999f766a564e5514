#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "slot/features/Achievement.hpp"

namespace palq::slot {

/// An achievement's row in the achievements' popup: its count, and either the reward to come or the button that
/// collects it.
class AchievementsLine : public Component {
public:
    // Set by the scene.
    Ref<ui::Label> countText;
    Ref<ui::Label> rewardCountText;
    /// Shown while the target is ahead.
    Ref<SceneObject> rewardGroup;
    Ref<ui::Button> getButton;

    Ref<Achievement> achievement;

    /// Empty without an achievement.
    static Ref<AchievementsLine> CreateInstance(const Template& line, Ref<SceneObject> container,
                                                Ref<Achievement> achievement);

    void RefreshCount(int current, int target) const;
    void RefreshRewardGroup() const;
    void GetButton_Click() const;

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace palq::slot
