/*
 * Brings the controls of a machine to life and keeps their labels in step with its values. The
 * start routine waits for the player, gathers the buttons and jackpots, connects the handlers and
 * then loads the bet, free spins and auto spins. ListenToOwnEvents runs before the first
 * SetLineBet, so a change raised by that call already reaches the labels. After that the labels
 * follow events, while Refresh and its two halves rewrite them straight from the fields. Wins
 * arrive from the player's event and are run up by two optional counters.
 */
#include "slot/machine/controls/CoinsFormat.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/jackpots/JackPot.hpp"
#include "slot/machine/reels/HoldFeature.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/util/WidgetExtensions.hpp"

namespace palq::slot {
namespace {

constexpr float kShortestCount = 0.5f;
constexpr float kLongestCount = 2;
constexpr std::int64_t kCoinsPerSecond = 100;

} // namespace

using toolkit::TextExtension;

void SlotControls::OnStart() {
    StartRoutine(StartUp());
}

Routine SlotControls::StartUp() {
    // ListenToOwnEvents uses the player's instance without testing it, so nothing below may run
    // before it exists.
    while (!SlotPlayer::Instance) {
        co_await EndOfFrame();
    }
    buttons = Object().GetAllInChildren<toolkit::SceneButton>();
    CollectJackPots();
    ListenToOwnEvents();
    SetLineBet(defLineBet);
    if (hold) {
        // The hold multiplier is part of the total bet, so a change of it alone must rewrite the
        // bet labels.
        hold->ChangeBetMultiplierEvent.Add({this, &SlotControls::RefreshBetLines});
    }
    MakeCounters();
    autoSpinsCounter = 0;
    ChangeAutoSpinsCounterEvent.Add({this, &SlotControls::ShowChosenAutoSpins});
    LoadFreeSpins();
    SetAutoSpinsCount(defAutoSpins);
    // The listener for this prompt is added on the next line, so the lines that are already
    // selected have to be shown by a direct call.
    ShowInfo(selectedLinesCount);
    ChangeSelectedLinesEvent.Add({this, [this](int count, bool) { ShowInfo(count); }});
    SetControlActivity(true);
    Refresh();
    if (HasFreeSpin()) {
        // Has to follow SetControlActivity(true), which switches the controls on, since waiting
        // free spins leave just the spin button on.
        ShowFreeSpinsWaiting();
    }
    // Set last, so IsReady stays false while bets and spins are still being loaded.
    ready = true;
}

// Keeps the live, named jackpots in the order in which they are found. Of two with the same name
// the first is kept, because the name is part of the key under which a jackpot stores its amount.
// Clearing both collections first lets it run again without doubling entries.
void SlotControls::CollectJackPots() {
    jackPotsDict.clear();
    jackPots.clear();
    for (const Ref<JackPot>& jackPot : Object().GetAllInChildren<JackPot>()) {
        if (jackPot->IsLive() && !jackPot->jpName.empty() && !jackPotsDict.contains(jackPot->jpName)) {
            jackPotsDict.emplace(jackPot->jpName, jackPot);
            jackPots.push_back(jackPot);
        }
    }
}

void SlotControls::ListenToOwnEvents() {
    ChangeFreeSpinsEvent.Add({this, &SlotControls::ChangeFreeSpinsHandler});
    ChangeAutoSpinsEvent.Add({this, &SlotControls::ChangeAutoSpinsHandler});
    ChangeTotalBetEvent.Add({this, &SlotControls::ChangeTotalBetHandler});
    ChangeLineBetEvent.Add({this, &SlotControls::ChangeLineBetHandler});
    ChangeSelectedLinesEvent.Add({this, &SlotControls::ChangeSelectedLinesHandler});
    SlotPlayer::Instance->ChangeWinCoinsEvent.Add({this, &SlotControls::ChangeWinCoinsHandler});
}

// A label that the scene leaves out gets no counter; its optional stays empty and
// ChangeWinCoinsHandler passes over it.
void SlotControls::MakeCounters() {
    if (WinAmountText) {
        winCoinsTween.emplace(WinAmountText->Object(), 0, kShortestCount, kLongestCount, true,
                              Callback<std::int64_t>{this, [this](std::int64_t value) {
                                                         TextExtension::SetText(WinAmountText, WinText(value));
                                                     }});
    }
    if (InfoText) {
        infoCoinsTween.emplace(InfoText->Object(), 0, kShortestCount, kLongestCount, true,
                               Callback<std::int64_t>{this, [this](std::int64_t value) {
                                                          TextExtension::SetText(InfoText, WinText(value));
                                                      }});
    }
}

void SlotControls::OnDestroy() {
    ChangeTotalBetEvent.Remove({this, &SlotControls::ChangeTotalBetHandler});
    ChangeLineBetEvent.Remove({this, &SlotControls::ChangeLineBetHandler});
    ChangeSelectedLinesEvent.Remove({this, &SlotControls::ChangeSelectedLinesHandler});
    // This event belongs to the player, not to the controls, so a handler left on it could be
    // called after they are gone. The player may itself be gone first, hence the test.
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->ChangeWinCoinsEvent.Remove({this, &SlotControls::ChangeWinCoinsHandler});
    }
}

// Amounts below 10 skip the coin format: 7 is written as "7", while 10 goes through FormatCoins.
std::string SlotControls::BetText(std::int64_t amount) const {
    constexpr std::int64_t kPlainBelow = 10;
    return amount < kPlainBelow ? fmt::format("{}", amount) : FormatCoins(amount, coinsFormat);
}

std::string SlotControls::WinText(std::int64_t amount) const {
    return amount > 0 ? FormatCoins(amount, coinsFormat) : "0";
}

void SlotControls::Refresh() const {
    RefreshBetLines();
    RefreshSpins();
    // The win is not held in a field here, so a refresh puts its label back to 0.
    TextExtension::SetText(WinAmountText, "0");
}

void SlotControls::RefreshBetLines() const {
    if (!SlotPlayer::Instance) {
        return;
    }
    TextExtension::SetText(LineBetSumText, fmt::format("{}", lineBet));
    TextExtension::SetText(TotalBetSumText, BetText(TotalBet()));
    TextExtension::SetText(LinesCountText, fmt::format("{}", selectedLinesCount));
}

void SlotControls::RefreshSpins() const {
    TextExtension::SetText(AutoSpinsCountText, fmt::format("{}", autoSpinCount));
    ChangeFreeSpinsHandler(freeSpins);
}

// With no free spins left both labels are blank rather than showing 0. RefreshSpins calls this
// directly to show the current count without raising the event.
void SlotControls::ChangeFreeSpinsHandler(int count) const {
    TextExtension::SetText(FreeSpinText, freeSpins > 0 ? "Free" : "");
    TextExtension::SetText(FreeSpinCountText, count > 0 ? fmt::format("{}", count) : "");
}

void SlotControls::ChangeAutoSpinsHandler(int count) const {
    TextExtension::SetText(AutoSpinsCountText, fmt::format("{}", count));
}

// Ignores the amount that the event carries and works the total out again from the current bet.
void SlotControls::ChangeTotalBetHandler() const {
    TextExtension::SetText(TotalBetSumText, BetText(TotalBet()));
}

void SlotControls::ChangeLineBetHandler(std::int64_t bet) const {
    TextExtension::SetText(LineBetSumText, fmt::format("{}", bet));
}

void SlotControls::ChangeSelectedLinesHandler(int count, bool /*burn*/) const {
    TextExtension::SetText(LinesCountText, fmt::format("{}", count));
}

// Both counters run to the same amount. The one on the info label writes over the prompt from
// ShowInfo, which returns at the next change of lines.
void SlotControls::ChangeWinCoinsHandler(std::int64_t coins) {
    for (std::optional<toolkit::TweenLongValue>* counter : {&winCoinsTween, &infoCoinsTween}) {
        if (*counter) {
            (*counter)->Tween(coins, kCoinsPerSecond);
        }
    }
}

// Shows the chosen count and not the progress: an event with counter 3 and count 10 writes 10.
void SlotControls::ShowChosenAutoSpins(int /*counter*/, int count) const {
    TextExtension::SetText(AutoSpinsCountText, fmt::format("{}", count));
}

void SlotControls::ShowInfo(int count) const {
    TextExtension::SetText(InfoText, count > 0 ? "Click to SPIN to start!" : "Select any slot line!");
}

} // namespace palq::slot
