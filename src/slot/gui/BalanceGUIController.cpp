/*
 * Follows the wallet's coins on a label. Connect waits until the wallet exists, binds its change
 * and load events and, if there is a label, creates the tween. From then on a change runs through
 * the tween, while a load is written at once; both end in Show, which formats the amount.
 */
#include "slot/gui/BalanceGUIController.hpp"

#include "slot/gui/CoinsText.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/util/WidgetExtensions.hpp"

namespace palq::slot {
namespace {

// The rate is passed with each change, the two bounds once, when the tween is made.
constexpr std::int64_t kCoinsPerSecond = 100;
constexpr float kShortestCount = 1;
constexpr float kLongestCount = 3;

} // namespace

void BalanceGUIController::OnStart() {
    StartRoutine(Connect());
}

Routine BalanceGUIController::Connect() {
    while (!SlotPlayer::Instance) {
        co_await EndOfFrame{};
    }
    SlotPlayer& wallet = *SlotPlayer::Instance;
    wallet.ChangeCoinsEvent.Add({this, &BalanceGUIController::ChangeBalanceHandler});
    wallet.LoadCoinsEvent.Add({this, &BalanceGUIController::LoadBalanceHandler});
    if (balanceAmountText) {
        balanceTween.emplace(balanceAmountText->Object(), wallet.Coins(), kShortestCount, kLongestCount, true,
                             Callback<std::int64_t>{this, &BalanceGUIController::Show});
    }
    // The binding brings no event by itself, so the balance at hand is drawn here.
    Refresh();
}

void BalanceGUIController::OnDestroy() {
    // The wallet may be gone before this display, and then there is nothing to unbind.
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->ChangeCoinsEvent.Remove({this, &BalanceGUIController::ChangeBalanceHandler});
        SlotPlayer::Instance->LoadCoinsEvent.Remove({this, &BalanceGUIController::LoadBalanceHandler});
    }
}

void BalanceGUIController::Refresh() const {
    if (SlotPlayer::Instance) {
        Show(SlotPlayer::Instance->Coins());
    }
}

void BalanceGUIController::ChangeBalanceHandler(std::int64_t balance) {
    if (balanceTween) {
        // There is no tween without a label.
        balanceTween->Tween(balance, kCoinsPerSecond);
    } else {
        Show(balance);
    }
}

void BalanceGUIController::LoadBalanceHandler(std::int64_t balance) const {
    Show(balance);
}

void BalanceGUIController::Show(std::int64_t balance) const {
    toolkit::TextExtension::SetText(balanceAmountText, CoinsText(balance, coinsFormat));
}

} // namespace palq::slot
