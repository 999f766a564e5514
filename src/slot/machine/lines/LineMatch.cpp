/*
 * Compares a line's reels with the pay table and stores the outcome in the line. FindWin works on
 * the symbols under the ray casters and fills win; FindWinCalc works on the casters' ID values,
 * needs no symbols and fills winCalc. Both clear the old result first, so a table without a match
 * leaves none.
 */
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"

namespace palq::slot {
namespace {

/// Whether `candidate` takes the place of the best so far: more pay, or more free spins.
template <class Win>
bool Replaces(const std::optional<Win>& best, const Win& candidate) {
    // Equal pay and spins keep the earlier line. Against a best of 50 pay and no spins, 20 pay
    // with 5 spins takes the place.
    return !best || candidate.Pay() > best->Pay() || candidate.FreeSpins() > best->FreeSpins();
}

} // namespace

std::optional<WinData> LineBehavior::GetPayLineWin(const PayLine& payLine) const {
    const std::vector<int>& wanted = payLine.line;
    // A pay line may have more places than the line has reels, and the extra ones are ignored; a
    // shorter one cannot match.
    if (wanted.size() < rayCasters.size()) {
        return std::nullopt;
    }
    std::vector<Ref<SlotSymbol>> matched;
    for (std::size_t reel = 0; reel < rayCasters.size(); ++reel) {
        // A row that holds no symbol matches nothing, not even a place that takes any symbol.
        const Ref<SlotSymbol> symbol = rayCasters[reel] ? rayCasters[reel]->Symbol() : nullptr;
        if (!symbol) {
            return std::nullopt;
        }
        // A negative place takes any symbol, but that symbol is left out of the win: {3, 3, -1} on
        // symbols 3, 3 and 7 yields the first two symbols.
        if (wanted[reel] < 0) {
            continue;
        }
        if (symbol->IconID() != wanted[reel]) {
            return std::nullopt;
        }
        matched.push_back(symbol);
    }
    return WinData(std::move(matched), payLine.freeSpins, payLine.pay, payLine.payMult, payLine.freeSpinsMult,
                   payLine.LineEvent, payLine.levelProgress);
}

void LineBehavior::FindWin(const std::vector<PayLine>& payTable) {
    win.reset();
    for (const PayLine& payLine : payTable) {
        if (std::optional<WinData> match = GetPayLineWin(payLine); match && Replaces(win, *match)) {
            win = std::move(match);
        }
    }
}

std::optional<WinDataCalc> LineBehavior::GetPayLineWinCalc(const PayLine& payLine) const {
    const std::vector<int>& wanted = payLine.line;
    if (wanted.size() < rayCasters.size()) {
        return std::nullopt;
    }
    int count = 0;
    for (std::size_t reel = 0; reel < rayCasters.size(); ++reel) {
        // Unlike in GetPayLineWin, a negative place passes here even when the ray caster is
        // missing; count holds the places that had to match.
        if (wanted[reel] < 0) {
            continue;
        }
        if (!rayCasters[reel] || rayCasters[reel]->ID != wanted[reel]) {
            return std::nullopt;
        }
        ++count;
    }
    return WinDataCalc{count, payLine.freeSpins, payLine.pay, payLine.payMult};
}

void LineBehavior::FindWinCalc(const std::vector<PayLine>& payTable) {
    winCalc.reset();
    for (const PayLine& payLine : payTable) {
        if (const std::optional<WinDataCalc> match = GetPayLineWinCalc(payLine); match && Replaces(winCalc, *match)) {
            winCalc = match;
        }
    }
}

} // namespace palq::slot
