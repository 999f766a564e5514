/*
 * Opens the daily reward's popup shortly after the start if a reward is due. WaitForController
 * polls until the controller exists, copies its rewards and due day, and starts ShowRewardPopup,
 * which waits and then asks the window controller to open the template. The due day is looked up
 * once, at the start.
 */
#include "slot/features/DailyRewardGUIController.hpp"

#include "engine/core/Log.hpp"
#include "toolkit/windows/GuiController.hpp"

namespace palq::slot {
namespace {

constexpr float kPopupDelaySeconds = 1.5f;

} // namespace

void DailyRewardGUIController::OnStart() {
    StartRoutine(WaitForController());
}

Routine DailyRewardGUIController::WaitForController() {
    while (!DailyRewardController::Instance) {
        co_await EndOfFrame();
    }
    // Once more, so that the controller has started and knows what is due.
    co_await EndOfFrame();
    const Ref<DailyRewardController> controller = DailyRewardController::Instance;
    // The controller may have gone during the extra frame.
    if (!controller) {
        co_return;
    }
    rewards = controller->Rewards();
    rewDay = controller->RewardDay();
    if (rewDay >= 0) {
        StartRoutine(ShowRewardPopup(kPopupDelaySeconds, rewDay));
    }
}

Routine DailyRewardGUIController::ShowRewardPopup(float delay, int rewardDay) {
    if (rewards.empty() || rewardDay < 0) {
        co_return;
    }
    co_await Seconds(delay);
    if (!toolkit::GuiController::Instance) {
        Log::Error("The daily reward's popup has no window controller to open it");
        co_return;
    }
    toolkit::GuiController::Instance->ShowPopUp(dailyRewardPUTemplate);
}

} // namespace palq::slot
