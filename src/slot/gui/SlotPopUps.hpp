#pragma once

#include "engine/ui/Label.hpp"
#include "toolkit/windows/PopUpsController.hpp"

/// The slot's plain windows, which the scenes fill in, and the one that shows the level's progress.
namespace palq::slot {

class AboutPopUp : public toolkit::PopUpsController {};
class MainMenuController : public toolkit::PopUpsController {};
class ScreenPU : public toolkit::PopUpsController {};

/// Shows the progress towards the next level, in percent with one decimal.
class LevelXP_PU : public toolkit::PopUpsController {
public:
    Ref<ui::Label> XPText;
    Ref<ui::Label> XPValue;

    void RefreshWindow() override;
};

} // namespace palq::slot
