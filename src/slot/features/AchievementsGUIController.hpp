#pragma once

#include "engine/ui/Image.hpp"

namespace palq::slot {

/// The HUD's flag that a reward waits in the achievements' popup.
class AchievementsGUIController : public Component {
public:
    Ref<ui::Image> actionFlagImage;

    void Refresh(bool haveTargetAchieved) const;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine WaitForController();
};

} // namespace palq::slot
