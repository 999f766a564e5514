/*
 * Finds what a finished spin has won and adds up its parts. One path works on the symbols
 * themselves: SearchWinSymbols stores wins on the lines and in scatterWin, the getters read them,
 * and ResetWin clears them before the next spin. The other path, whose names end in Calc, works on
 * ids and counts and keeps its results apart. InitCalc must run before either search, since both
 * use the tables and reels that it takes from the SlotController.
 */
#include "slot/machine/wins/WinController.hpp"

#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/jackpots/JackPot.hpp"
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/lines/LinesController.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"

namespace palq::slot {

// Needs a SlotController on the same object; without one it leaves the fields as they were. The
// lines are not set here but come from linesController.
void WinController::InitCalc() {
    slot = Object().Get<SlotController>();
    if (!slot) {
        return;
    }
    controls = slot->controls;
    payTable = slot->payTableFull;
    slotGroupsBeh = slot->slotGroupsBeh;
    scatter_id = slot->scatter_id;
    useScatter = slot->useScatter;
    particlesTemplate = slot->particlesStars;
    topJumpTarget = slot->topJumpTarget;
    bottomJumpTarget = slot->bottomJumpTarget;
    scatterPayTable = slot->scatterPayTable;
}

// Without a lines controller the list is empty, so the loops over it do nothing and the sums stay
// at their starting values.
std::vector<Ref<LineBehavior>> WinController::Lines() const {
    return linesController ? linesController->Lines() : std::vector<Ref<LineBehavior>>();
}

std::vector<Ref<JackPot>> WinController::JackPots() const {
    return controls ? controls->JackPots() : std::vector<Ref<JackPot>>();
}

void WinController::SearchWinSymbols() {
    for (const Ref<LineBehavior>& line : Lines()) {
        // Lines that are not selected are not searched.
        if (line->IsSelected()) {
            line->FindWin(payTable);
        }
    }
    std::vector<Ref<SlotSymbol>> scatters;
    scatterWin.reset();
    for (const Ref<SlotGroupBehavior>& reel : slotGroupsBeh) {
        std::vector<Ref<SlotSymbol>> found;
        reel->HasSymbolInAnyRayCaster(scatter_id, found);
        scatters.insert(scatters.end(), found.begin(), found.end());
    }
    if (useScatter) {
        // The count must be exact; of equal counts, the last stands.
        for (const ScatterPay& scatterPay : scatterPayTable) {
            // With rows for 3, 4 and 5 scatters, 4 scatters take the row for 4, while 6 take none.
            // The test for a count above 0 keeps an empty row from paying on a spin without
            // scatters.
            if (scatterPay.scattersCount > 0 && scatterPay.scattersCount == std::ssize(scatters)) {
                scatterWin = WinData(scatters, scatterPay.freeSpins, scatterPay.pay, scatterPay.payMult,
                                     scatterPay.freeSpinsMult, scatterPay.WinEvent, scatterPay.levelProgress);
            }
        }
    }
    // After a search without a scatter win this holds an empty list, whereas ResetWin leaves it
    // with no value.
    scatterWinSymbols = scatterWin ? scatters : std::vector<Ref<SlotSymbol>>();
}

// Fills all three outputs on each call, whichever kind of win is found first. It is const, yet it
// makes the jackpots search again through GetJackPotWin.
bool WinController::HasAnyWinn(bool& hasLineWin, bool& hasScatterWin, std::vector<Ref<JackPot>>& jackPotWin) const {
    hasLineWin = !GetWinLines().empty();
    hasScatterWin = useScatter && scatterWin.has_value();
    jackPotWin = GetJackPotWin();
    return hasLineWin || hasScatterWin || !jackPotWin.empty();
}

std::vector<Ref<JackPot>> WinController::GetJackPotWin() const {
    std::vector<Ref<JackPot>> won;
    for (const Ref<JackPot>& jackPot : JackPots()) {
        // The search must come first, because HaveWin is read straight after it.
        jackPot->SearchWin();
        if (jackPot->HaveWin()) {
            won.push_back(jackPot);
        }
    }
    return won;
}

// The sums below read Win() without a test, relying on this filter to pass only winning lines.
std::vector<Ref<LineBehavior>> WinController::GetWinLines() const {
    std::vector<Ref<LineBehavior>> won;
    for (const Ref<LineBehavior>& line : Lines()) {
        if (line->IsWinningLine()) {
            won.push_back(line);
        }
    }
    return won;
}

// The plain sum of the lines: pays of 20 and 50 give 70. Multipliers, the scatter's pay and
// jackpots are not in it.
std::int64_t WinController::GetLineWinCoins() const {
    std::int64_t coins = 0;
    for (const Ref<LineBehavior>& line : GetWinLines()) {
        coins += line->Win()->Pay();
    }
    return coins;
}

// Includes the scatter's free spins, unlike the coin sum above, but not the free-spin multiplier.
std::int64_t WinController::GetWinSpins() const {
    std::int64_t spins = scatterWin ? scatterWin->FreeSpins() : 0;
    for (const Ref<LineBehavior>& line : GetWinLines()) {
        spins += line->Win()->FreeSpins();
    }
    return spins;
}

// Multipliers multiply each other: lines with 2 and 3 and a scatter with 2 give 12. A line's 0 is
// skipped, as it would wipe out the whole product, and with no wins the result is 1.
std::int64_t WinController::GetPayMultiplier() const {
    std::int64_t multiplier = 1;
    for (const Ref<LineBehavior>& line : GetWinLines()) {
        if (line->Win()->PayMult() >= 1) {
            multiplier *= line->Win()->PayMult();
        }
    }
    if (scatterWin && scatterWin->PayMult() >= 2) {
        multiplier *= scatterWin->PayMult();
    }
    return multiplier;
}

std::int64_t WinController::GetFreeSpinsMultiplier() const {
    std::int64_t multiplier = 1;
    for (const Ref<LineBehavior>& line : GetWinLines()) {
        if (line->Win()->FreeSpinsMult() != 0) {
            multiplier *= line->Win()->FreeSpinsMult();
        }
    }
    // Starting at 2 loses nothing, as a factor of 1 would change nothing. Lines with 2 and 0 and a
    // scatter with 3 give 6.
    if (scatterWin && scatterWin->FreeSpinsMult() >= 2) {
        multiplier *= scatterWin->FreeSpinsMult();
    }
    return multiplier;
}

// Clears the symbol path's scatter result along with the lines and jackpots; scatterWinCalc stays
// until the next SearchWinCalc.
void WinController::ResetWin() {
    for (const Ref<LineBehavior>& line : Lines()) {
        line->ResetLineWinning();
    }
    scatterWinSymbols.reset();
    for (const Ref<JackPot>& jackPot : JackPots()) {
        jackPot->ResetWin();
    }
    scatterWin.reset();
}

void WinController::HideAllLines() const {
    if (linesController) {
        linesController->HideAllLines();
    }
}

void WinController::SearchWinCalc() {
    for (const Ref<LineBehavior>& line : Lines()) {
        // The test here is whether the line's object is active in the scene, not whether the line
        // is selected as in SearchWinSymbols.
        if (line->Object().IsActiveInScene()) {
            line->FindWinCalc(payTable);
        }
    }
    // Cleared before the early return below, so no old result survives when scatters are off.
    scatterWinCalc.reset();
    int count = 0;
    for (const Ref<SlotGroupBehavior>& reel : slotGroupsBeh) {
        for (const Ref<RayCaster>& row : reel->rayCasters) {
            // Counts by the id held in the ray caster, without asking for a symbol; a missing ray
            // caster counts as 0.
            count += row && row->ID == scatter_id ? 1 : 0;
        }
    }
    if (!useScatter) {
        return;
    }
    for (const ScatterPay& scatterPay : scatterPayTable) {
        // The same rule as in SearchWinSymbols: an exact count, with the last of equal rows
        // standing.
        if (scatterPay.scattersCount > 0 && scatterPay.scattersCount == count) {
            scatterWinCalc = WinDataCalc{count, scatterPay.freeSpins, scatterPay.pay, scatterPay.payMult};
        }
    }
}

int WinController::GetLineWinCoinsCalc() const {
    int coins = 0;
    for (const Ref<LineBehavior>& line : Lines()) {
        coins += line->IsWinningLineCalc() ? line->WinCalc()->Pay() : 0;
    }
    return coins;
}

int WinController::GetLineWinSpinsCalc() const {
    int spins = 0;
    for (const Ref<LineBehavior>& line : Lines()) {
        spins += line->IsWinningLineCalc() ? line->WinCalc()->FreeSpins() : 0;
    }
    return spins;
}

// Covers the lines only: multipliers of 2, 0 and 5 give 10, as the 0 is skipped. The scatter's
// factor comes from GetScatterPayMultiplierCalc.
int WinController::GetLinePayMultiplierCalc() const {
    int multiplier = 1;
    for (const Ref<LineBehavior>& line : Lines()) {
        if (line->IsWinningLineCalc() && line->WinCalc()->PayMult() != 0) {
            multiplier *= line->WinCalc()->PayMult();
        }
    }
    return multiplier;
}

int WinController::GetWinLinesCountCalc() const {
    return static_cast<int>(
        std::ranges::count_if(Lines(), [](const Ref<LineBehavior>& line) { return line->IsWinningLineCalc(); }));
}

// Gives 1 when there is no scatter win or its multiplier is 0, so the result can be used as a
// factor without a test.
int WinController::GetScatterPayMultiplierCalc() const {
    return scatterWinCalc && scatterWinCalc->PayMult() != 0 ? scatterWinCalc->PayMult() : 1;
}

} // namespace palq::slot
