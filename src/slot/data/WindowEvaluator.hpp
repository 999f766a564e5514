#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "slot/data/MachineData.hpp"

namespace palq::slot {

/// What one window pays. Jackpots are named and not paid, since their amounts belong to the running machine.
struct WindowPay {
    /// A line, a scatter pay or a jackpot was won.
    bool won = false;
    /// Line and scatter coins, with every multiplier and the line bet where the machine applies it.
    std::int64_t coins = 0;
    std::int64_t freeSpins = 0;
    /// The winning lines by number, from 1, and the pay table row by which each won.
    std::vector<int> winningLines;
    std::vector<int> lineRows;
    /// The scatter pay won, as its place in the scatter pay table; -1 for none.
    int scatterPay = -1;
    /// The jackpots won, as their places in the machine's list.
    std::vector<int> jackPots;

    bool operator==(const WindowPay&) const = default;
};

/// Pays a window by the rules of the slot machine, read straight from its pay table: where a wild may stand in for a
/// symbol is worked out position by position, with no table of wild variants.
class WindowEvaluator {
public:
    explicit WindowEvaluator(MachineData machine);

    /// `shown` is what the reels show, by reel and then by row from the top. The lines 1 to `selectedLines` play.
    WindowPay Evaluate(const SlotWindow& shown, int lineBet, int selectedLines) const;
    /// What the win search reads: with an expanding wild, every reel that shows a wild is wholly wild.
    SlotWindow Searched(const SlotWindow& shown) const;
    /// The pay table row that one line pays by, given its symbols from left to right; -1 for none.
    int BestRow(std::span<const int> symbols) const;
    /// The scatter pay for exactly that many scatters; -1 for none.
    int ScatterRow(int scatters) const;
    /// Whether the jackpot's symbol shows exactly its count of times in the searched window.
    bool JackPotWon(const JackPotData& jackPot, const SlotWindow& searched) const;

    const MachineData& Machine() const { return machine; }

private:
    bool Matches(const PayLineData& row, std::uint32_t wildPositions, int mostWilds,
                 std::span<const int> symbols) const;

    MachineData machine;
    /// For each row of the pay table: where a wild may stand in, and for how many of those positions at most.
    std::vector<std::uint32_t> wildPositions;
    std::vector<int> mostWilds;
};

/// One evaluation, for a checker that has no evaluator at hand.
WindowPay EvaluateWindow(const MachineData& machine, const SlotWindow& shown, int lineBet, int selectedLines);

} // namespace palq::slot
