#pragma once

#include <cstdint>
#include <vector>

#include "slot/data/ReturnCalculator.hpp"

namespace palq::slot {

/// What the combinations add up to. Coins and free spins are before the line bet.
struct Totals {
    std::int64_t combinations = 0;
    /// What the line of each place adds to the pay of the lines before it; the first also holds the scatter's.
    std::vector<std::int64_t> coinsAdded;
    std::vector<std::int64_t> freeSpinsAdded;
    /// By the first line that wins, or 0 when a scatter or a jackpot wins.
    std::vector<std::int64_t> hitsFrom;
    std::vector<std::int64_t> jackPotWins;
    std::vector<std::int64_t> events;
    /// What each line adds, as `coinsAdded` does, by the stop of one reel, and of two reels together: the place of a
    /// stop s and a line l is s * lines + l.
    std::vector<std::vector<std::int64_t>> holdOne;
    std::vector<std::vector<std::int64_t>> holdTwo;
};

/// The report at one line bet, from the totals of every combination.
ReturnReport ReportOf(const MachineData& machine, const Totals& totals, int lineBet);

} // namespace palq::slot
