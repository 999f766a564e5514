/*
 * Shows the due daily reward among its rows and collects it. RefreshWindow takes the due day from
 * the controller, folds it into the reward list through ShownIndex, keeps a copy of that reward
 * and dresses the lines. A press on the due line's button lands in Apply_Click, which hands the
 * copy to the controller and closes the window.
 */
#include "slot/features/DailyRewardPU.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "slot/features/DailyRewardLine.hpp"

namespace palq::slot {
namespace {

constexpr float kCloseDelaySeconds = 1.5f;

} // namespace

void DailyRewardPU::RefreshWindow() {
    const Ref<DailyRewardController> controller = DailyRewardController::Instance;
    rewDay = controller ? controller->RewardDay() : -1;
    reward.reset();
    if (rewDay >= 0) {
        const std::vector<GameReward>& rewards = controller->Rewards();
        if (rewards.empty()) {
            Log::Error("The daily reward has no rewards to show");
            rewDay = -1;
        } else {
            const int count = static_cast<int>(rewards.size());
            const int due = ShownIndex(rewDay, count);
            reward = rewards.at(due);
            for (int day = 0; day < std::ssize(dailyRewardLines); ++day) {
                const Ref<DailyRewardLine>& line = dailyRewardLines.at(day);
                if (!line) {
                    continue;
                }
                // The line is compared with the folded day, not with rewDay, which may have run
                // past the last row.
                line->SetData(rewards.at(ShownIndex(day, count)), day, due);
                // The lines outlive a refresh, so the handler is added just once.
                if (line->getButton && !line->getButton->Clicked.Contains({this, &DailyRewardPU::Apply_Click})) {
                    line->getButton->Clicked.Add({this, &DailyRewardPU::Apply_Click});
                }
            }
        }
    }
    PopUpsController::RefreshWindow();
}

void DailyRewardPU::Apply_Click() {
    if (rewDay >= 0 && DailyRewardController::Instance) {
        DailyRewardController::Instance->ApplyReward(reward ? &*reward : nullptr);
        // Collected once, however often the button is pressed before the window goes.
        rewDay = -1;
    }
    SetControlActivity(false);
    CloseWindow(kCloseDelaySeconds);
}

int DailyRewardPU::ShownIndex(int day, int count) const {
    const bool repeating = DailyRewardController::Instance && DailyRewardController::Instance->RepeatingReward();
    // With 7 rewards, day 9 gives 9 % 7 = 2 when they repeat and the last index, 6, when they do
    // not. The count must be above 0, which RefreshWindow checks first.
    return repeating ? day % count : std::min(day, count - 1);
}

} // namespace palq::slot
