#pragma once

#include <optional>
#include <vector>

#include "slot/features/DailyRewardController.hpp"
#include "toolkit/windows/PopUpsController.hpp"

namespace palq::slot {

class DailyRewardLine;

/// The daily reward's popup: a row for each day, and the due one's button, which collects it.
class DailyRewardPU : public toolkit::PopUpsController {
public:
    /// Set by the scene, day 0 first.
    std::vector<Ref<DailyRewardLine>> dailyRewardLines;

    /// The due one, empty while nothing is due.
    std::optional<GameReward> reward;
    int rewDay = -1;

    void RefreshWindow() override;
    void Apply_Click();

private:
    int ShownIndex(int day, int count) const;
};

} // namespace palq::slot
