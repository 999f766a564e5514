#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "slot/features/DailyRewardController.hpp"

namespace palq::slot {

/// One day of the daily reward's popup: collected, due, or still to come.
class DailyRewardLine : public Component {
public:
    // Set by the scene.
    Ref<ui::Image> rewardReceivedImage;
    Ref<ui::Image> currentRewardImage;
    Ref<ui::Label> dayText;
    Ref<ui::Button> getButton;
    /// In percent, for the days collected.
    int opacityReceived = 50;

    void SetData(const GameReward& reward, int day, int rewardDay);
    /// Fades every image and text of the row, or brings them back.
    void SetOpacity(bool received) const;
};

} // namespace palq::slot
