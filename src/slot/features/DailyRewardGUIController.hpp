#pragma once

#include <vector>

#include "engine/scene/Template.hpp"
#include "slot/features/DailyRewardController.hpp"

namespace palq::slot {

/// Opens the daily reward's popup in the lobby while a reward is due.
class DailyRewardGUIController : public Component {
public:
    /// Holds a DailyRewardPU.
    Template dailyRewardPUTemplate;

    std::vector<GameReward> rewards;
    int rewDay = -1;

    Routine ShowRewardPopup(float delay, int rewardDay);

private:
    void OnStart() override;
    Routine WaitForController();
};

} // namespace palq::slot
