#pragma once

#include <cstdint>
#include <vector>

#include "slot/data/ReturnCalculator.hpp"

namespace palq::slot {

/// What a line adds under held stops: its coins, before the line bet, and the bonuses that it opens.
struct HoldSum {
    std::int64_t coins = 0;
    std::int64_t chests = 0;
    std::int64_t wheels = 0;
};

/// What the combinations add up to. Coins and free spins are before the line bet.
struct Totals {
    std::int64_t combinations = 0;
    /// What the line of each place adds to the pay of the lines before it; the first also holds the scatter's.
    std::vector<std::int64_t> coinsAdded;
    std::vector<std::int64_t> freeSpinsAdded;
    /// By the first line that wins, or 0 when a scatter or a jackpot wins.
    std::vector<std::int64_t> hitsFrom;
    std::vector<std::int64_t> jackPotWins;
    /// The events that the line of each place calls, by line and then event; the first also holds the scatter's.
    std::vector<std::vector<std::int64_t>> eventsAdded;
    /// What each line adds, as `coinsAdded` and `eventsAdded` do, by the stop of one reel, and of two reels together:
    /// the place of a stop s and a line l is s * lines + l.
    std::vector<std::vector<HoldSum>> holdOne;
    std::vector<std::vector<HoldSum>> holdTwo;
};

/// The report at one line bet, from the totals of every combination.
ReturnReport ReportOf(const MachineData& machine, const Totals& totals, int lineBet);

} // namespace palq::slot
