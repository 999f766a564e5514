#pragma once

#include "engine/scene/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace palq::slot {

/// The gift on the HUD: the countdown while it runs, then the button that takes the gift.
class TimeGiftGUIController : public Component {
public:
    // Set by the scene.
    Ref<ui::Button> giftButton;
    /// Holds the countdown.
    Ref<SceneObject> timerGroup;
    Ref<ui::Label> timerText;
    /// A GUIFlyer that shows the coins taken.
    Template guiFlyerTemplate;

    void RefreshTimerText(int days, int hours, int minutes, float seconds) const;
    void TimePassedEventHandler(bool haveGift) const;
    void ApplyReward();

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine WaitForController();
};

} // namespace palq::slot
