/*
 * Runs the pick of one chest out of several. A refresh puts the coin limits in order, blocks
 * touches, deals a random amount to each chest and brings them in one after another; the blocker
 * goes when all have arrived. Pick then pays the chosen chest and closes the window, while the
 * chest's own click handler plays the opening.
 */
#include "slot/features/ChestMiniGamePU.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Button.hpp"
#include "slot/features/ChestBehavior.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/tween/TweenSeq.hpp"

namespace palq::slot {
namespace {

constexpr float kChestsApartSeconds = 0.35f;
constexpr float kCloseDelaySeconds = 2;

} // namespace

void ChestMiniGamePU::Validate() {
    minCoinsInChest = std::max(0, minCoinsInChest);
    // Uses the minimum just corrected: -5 and -10 become 0 and 0, while 50 and 20 become 50 and
    // 50.
    maxCoinsInChest = std::max(minCoinsInChest, maxCoinsInChest);
}

void ChestMiniGamePU::RefreshWindow() {
    Validate();
    ShowBlocker(true);
    chests = Object().GetAllInChildren<ChestBehavior>(IncludeInactive::Yes);
    toolkit::ParallelTween comingIn;
    float delay = 0;
    for (const Ref<ChestBehavior>& chest : chests) {
        comingIn.Add({chest, [chest, delay](Callback<> done) { chest->ScaleOut(delay, std::move(done)); }});
        // The chests start at 0, 0.35, 0.7 seconds and so on, each before the one ahead has
        // finished its half second.
        delay += kChestsApartSeconds;
        chest->Coins = Random::Between(minCoinsInChest, maxCoinsInChest);
        chest->CoinsFountain = coinsFountain;
        if (const Ref<ui::Button> button = chest->Object().Get<ui::Button>()) {
            button->Clicked.Add({this, [this, chest] { Pick(*chest); }});
        } else {
            Log::Error("The chest {} has no button", chest->Object().Path());
        }
    }
    comingIn.Start({this, [this] { ShowBlocker(false); }});
    PopUpsController::RefreshWindow();
}

void ChestMiniGamePU::Pick(ChestBehavior& chest) {
    // One chest pays, however quickly the next is touched.
    if (std::exchange(picked, true)) {
        return;
    }
    ShowBlocker(true);
    SetControlActivity(false);
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->AddCoins(chest.Coins);
    } else {
        Log::Error("The chest's {} coins have no wallet to go to", chest.Coins);
    }
    PaidEvent(chest.Coins);
    // The delay leaves the opening on view: squash and bounce take about 0.35 seconds before the
    // amount shows.
    CloseWindow(kCloseDelaySeconds);
}

void ChestMiniGamePU::ShowBlocker(bool shown) const {
    if (touchBlocker) {
        touchBlocker->SetActive(shown);
    }
}

} // namespace palq::slot
