/*
 * Keeps the line bet, selected lines, auto spins and free spins of a slot, and switches its
 * controls on and off. The setters share one pattern: clamp the value, return if nothing changed,
 * store it, then raise an event, so listeners hear of real changes only. The total bet isn't
 * stored but worked out from line bet, lines and hold multiplier when asked for. Free spins are
 * also saved, together with the bet and lines they belong to, so that they can be loaded again
 * later.
 */
#include "slot/machine/controls/SlotControls.hpp"

#include "engine/core/Amounts.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/CoinsFormat.hpp"
#include "slot/machine/controls/ControlledMenu.hpp"
#include "slot/machine/controls/SlotButtons.hpp"
#include "slot/machine/jackpots/JackPot.hpp"
#include "slot/machine/lines/LinesController.hpp"
#include "slot/machine/reels/HoldFeature.hpp"
#include "slot/player/CoinCap.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/loading/SceneLoader.hpp"
#include "toolkit/util/WidgetExtensions.hpp"

namespace palq::slot {

using toolkit::TextExtension;

int SlotControls::HoldMultipler() const {
    // 1 leaves the total bet unchanged when no hold is live.
    return UseHold() ? hold->GetMultiplier() : 1;
}

bool SlotControls::UseHold() const {
    return hold && hold->IsLive();
}

// A machine's data keep its largest bet within what a wallet holds; this holds any other.
std::int64_t SlotControls::TotalBet() const {
    // A line bet of 5 on 20 lines with a hold multiplier of 3 gives 300. The product starts as
    // 64-bit, and the limit is given to both steps.
    return MultiplyAmount(MultiplyAmount(std::int64_t{lineBet}, selectedLinesCount, kMostCoins), HoldMultipler(),
                          kMostCoins);
}

bool SlotControls::ReelsSpin() const {
    return slot && slot->ReelsSpin();
}

std::string SlotControls::SaveAutoSpinsKey() const {
    // Auto spins are saved per scene, while free spins are saved per machine id.
    return fmt::format("{}{}_vt_slot_autospins", toolkit::SceneLoader::GetCurrentSceneName(),
                       toolkit::SceneLoader::GetCurrentSceneBuildIndex());
}

std::string SlotControls::SaveFreeSpinsKey() const {
    return slot ? slot->machineID + "_vt_slot_free_spins" : "";
}

void SlotControls::Validate() {
    // Each maximum is raised to at least 1 before it bounds a default, since std::clamp needs a
    // lower bound no greater than the upper.
    maxLineBet = std::max(1, maxLineBet);
    defLineBet = std::clamp(defLineBet, 1, maxLineBet);
    maxAutoSpins = std::max(1, maxAutoSpins);
    defAutoSpins = std::clamp(defAutoSpins, 1, maxAutoSpins);
}

void SlotControls::SetLineBet(int count) {
    count = std::clamp(count, 1, maxLineBet);
    if (count == lineBet) {
        return;
    }
    lineBet = count;
    ChangeLineBetEvent(lineBet);
    ChangeTotalBetEvent(TotalBet());
}

void SlotControls::SetSelectedLinesCount(int count, bool burn) {
    // The upper bound is applied last: with 20 lines, 0 becomes 1 and 50 becomes 20. Without a
    // lines controller the result is 0, a case where std::clamp would get crossed bounds.
    count = std::min(std::max(1, count), linesController ? linesController->LinesCount() : 0);
    if (count == selectedLinesCount) {
        return;
    }
    selectedLinesCount = count;
    ChangeSelectedLinesEvent(count, burn);
    ChangeTotalBetEvent(TotalBet());
}

void SlotControls::SetAutoSpinsCount(int count) {
    count = std::clamp(count, 1, maxAutoSpins);
    if (count == autoSpinCount) {
        return;
    }
    autoSpinCount = count;
    if (saveData) {
        Preferences::SetInt(SaveAutoSpinsKey(), autoSpinCount);
    }
    ChangeAutoSpinsEvent(count);
}

void SlotControls::SetAutoSpinsCounter(int count) {
    count = std::max(0, count);
    if (count == autoSpinsCounter) {
        return;
    }
    autoSpinsCounter = count;
    ChangeAutoSpinsCounterEvent(autoSpinsCounter, autoSpinCount);
}

void SlotControls::IncAutoSpinsCounter() {
    SetAutoSpinsCounter(Sum(autoSpinsCounter, 1));
}

void SlotControls::SetFreeSpinsCount(int count) {
    SetFreeSpins(count, true);
}

void SlotControls::SetFreeSpins(int count, bool store) {
    count = std::max(0, count);
    // Saved before the check for a change, because the saved count can differ from the one in
    // memory. After ApplyFreeSpin takes 5 down to 4, the save still says 5; setting 4 then raises
    // no event but must still be written.
    if (store) {
        StoreFreeSpins(count);
    }
    if (count == freeSpins) {
        return;
    }
    freeSpins = count;
    ChangeFreeSpinsEvent(freeSpins);
}

// Writes the spins to storage without changing the count in memory or raising an event: with 3
// left and 10 won, 13 are saved. A negative win counts as 0.
void SlotControls::OweFreeSpins(std::int64_t won) const {
    StoreFreeSpins(freeSpins + std::max<std::int64_t>(0, won));
}

// Free spins pay at the line bet and on the lines that won them, so those are kept with them.
void SlotControls::StoreFreeSpins(std::int64_t count) const {
    if (!saveData || !slot) {
        return;
    }
    const std::string key = SaveFreeSpinsKey();
    if (count > 0) {
        // The count arrives as 64-bit, so it is capped before the cast to int.
        Preferences::SetInt(key, static_cast<int>(std::min<std::int64_t>(count, INT_MAX)));
        Preferences::SetInt(key + "_line_bet", lineBet);
        Preferences::SetInt(key + "_lines", selectedLinesCount);
    } else {
        // The empty part stands for the count's own key, so all three entries go together.
        for (const char* part : {"", "_line_bet", "_lines"}) {
            Preferences::DeleteKey(key + part);
        }
    }
}

void SlotControls::AddFreeSpins(int count) {
    SetFreeSpinsCount(Sum(freeSpins, count));
}

void SlotControls::MaxBet_Click() {
    if (linesController) {
        linesController->SelectAllLines(true);
    }
    SetLineBet(maxLineBet);
}

void SlotControls::LoadFreeSpins() {
    const std::string key = SaveFreeSpinsKey();
    const int stored = saveData && slot ? std::max(0, Preferences::GetInt(key)) : 0;
    if (stored > 0) {
        Log::Info("{} free spins wait on {}", stored, slot->machineID);
        // Bet and lines come back before the count, so listeners to the free spins event already
        // see the bet those spins pay at. Both pass through the setters and are clamped to the
        // present limits.
        SetLineBet(Preferences::GetInt(key + "_line_bet", defLineBet));
        SetSelectedLinesCount(Preferences::GetInt(key + "_lines", selectedLinesCount), false);
    }
    // Not stored again, as the value was just read from there. It also runs for 0, which clears a
    // count left in memory.
    SetFreeSpins(stored, false);
}

void SlotControls::SetAutoSpinsMode() {
    // The counter is reset first, so listeners to the mode event find it at 0.
    SetAutoSpinsCounter(0);
    autoMode = true;
    ChangeAutoSpinModeEvent(true);
}

void SlotControls::ResetAutoSpinsMode() {
    autoMode = false;
    ChangeAutoSpinModeEvent(false);
}

// Returns false and charges nothing when there is no player or the money falls short.
bool SlotControls::ApplyBet() {
    const Ref<SlotPlayer> wallet = SlotPlayer::Instance;
    if (!wallet || !wallet->HasMoneyForBet(TotalBet())) {
        return false;
    }
    wallet->ChargeBet(TotalBet());
    return true;
}

bool SlotControls::ApplyFreeSpin() {
    if (freeSpins <= 0) {
        return false;
    }
    // A game that ends before the spin is evaluated gives it back.
    SetFreeSpins(freeSpins - 1, false);
    return true;
}

void SlotControls::SetSpinButtonText(std::string text) const {
    TextExtension::SetText(SpinText, std::move(text));
}

void SlotControls::JPWinCancel() const {
    for (const Ref<JackPot>& jackPot : jackPots) {
        jackPot->WinCancel();
    }
}

void SlotControls::SetDefaultData() {
    for (const auto& [name, jackPot] : jackPotsDict) {
        jackPot->ResetAmount();
    }
    SetLineBet(defLineBet);
    SetAutoSpinsCount(defAutoSpins);
}

void SlotControls::SetControlActivity(bool activity) const {
    if (menuController) {
        menuController->SetControlActivity(activity);
    }
    if (linesController) {
        linesController->SetControlActivity(activity);
    }
    for (const Ref<toolkit::SceneButton>& button : buttons) {
        if (button) {
            button->interactable = activity;
        }
    }
    if (spinButton) {
        spinButton->SetInteractable(activity);
    }
    if (autoSpinButton) {
        autoSpinButton->SetInteractable(activity);
    }
}

void SlotControls::SetControlActivity(bool activity, bool spinButtonAcivity) const {
    // Sets the spin button along with the rest, so its own value must follow. The overload with
    // three arguments builds on this one in the same way.
    SetControlActivity(activity);
    if (spinButton) {
        spinButton->SetInteractable(spinButtonAcivity);
    }
}

void SlotControls::SetControlActivity(bool activity, bool spinButtonAcivity, bool autoSpinButtonAcivity) const {
    SetControlActivity(activity, spinButtonAcivity);
    if (autoSpinButton) {
        autoSpinButton->SetInteractable(autoSpinButtonAcivity);
    }
}

void SlotControls::ShowFreeSpinsWaiting() const {
    // Just the spin button stays on, and its text becomes the number of spins left.
    SetControlActivity(false, true);
    SetSpinButtonText(fmt::format("{}", freeSpins));
}

void SlotControls::SaveControlActivity() {
    // Replaces any earlier snapshot. The addresses serve as keys only and are never followed.
    std::map<const void*, bool>& saved = activitySaveDict.emplace();
    if (menuController) {
        saved[menuController.Get()] = menuController->ControlActivity();
    }
    if (linesController) {
        saved[linesController.Get()] = linesController->ControlActivity();
    }
    for (const Ref<toolkit::SceneButton>& button : buttons) {
        if (button) {
            saved[button.Get()] = button->interactable;
        }
    }
}

void SlotControls::RestoreControlActivity() {
    if (!activitySaveDict) {
        return;
    }
    // Takes the snapshot out before applying it, so a second call without a new save does nothing.
    // Controls that weren't in the snapshot keep their present state.
    const std::map<const void*, bool> saved = *std::exchange(activitySaveDict, std::nullopt);
    if (menuController && saved.contains(menuController.Get())) {
        menuController->SetControlActivity(saved.at(menuController.Get()));
    }
    if (linesController && saved.contains(linesController.Get())) {
        linesController->SetControlActivity(saved.at(linesController.Get()));
    }
    for (const Ref<toolkit::SceneButton>& button : buttons) {
        if (button && saved.contains(button.Get())) {
            button->interactable = saved.at(button.Get());
        }
    }
}

} // namespace palq::slot
