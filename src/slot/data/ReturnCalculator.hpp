#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "slot/data/MachineData.hpp"

namespace palq::slot {

/// What a machine pays back, found by evaluating every combination of stops once.
///
/// Line and scatter coins and the chance of a win are exact. A free spin plays like a paid one and can win more, so
/// one paid spin brings 1 / (1 - q) spins in all, q being the free spins won per spin: that is exact in expectation.
/// A jackpot grows by its increase at every spin and pays its start amount plus all its growth when won, so in the
/// long run it pays p * start + increase coins a spin, p being its chance; that share shrinks as the bet grows, and
/// is given here for the bet measured. The chests and the bonus wheel pay whole coins of the total bet, as the
/// machine's bonus prizes say: their share is their expected prize times how often they open, exact in expectation.
struct ReturnReport {
    std::string machineID;
    std::int64_t combinations = 0;
    int lineBet = 1;
    int lines = 0;
    /// Coins paid back for each coin bet on every line, all included.
    double totalReturn = 0;
    /// The spins that win anything.
    double hitRate = 0;
    /// The share of line and scatter coins, without the free spins that they bring.
    double coinReturn = 0;
    double jackPotReturn = 0;
    /// The share of the chests' and the bonus wheel's prizes, without the free spins that open them too.
    double bonusReturn = 0;
    double freeSpinsPerSpin = 0;
    /// The total return and the hit rate when only the lines 1 to n + 1 play.
    std::vector<double> returnByLines;
    std::vector<double> hitRateByLines;
    /// The part of `returnByLines` that the jackpots' growth brings. It is a number of coins a spin, whatever the bet,
    /// so it weighs most on the smallest bets.
    std::vector<double> growthByLines;
    /// The part of `returnByLines` that the jackpots bring, their start amounts and their growth. It is a number of
    /// coins a spin as well.
    std::vector<double> jackPotByLines;
    /// The chance of each jackpot in a spin.
    std::vector<double> jackPotChances;
    /// How often each scatter or line event other than None is called in a spin, every line playing.
    std::vector<std::pair<SlotEventCall, double>> eventsPerSpin;
    /// The return to a player who holds the best reel, or the best two, for the hold's higher bet; 0 without a hold.
    double bestHoldReturn1 = 0;
    double bestHoldReturn2 = 0;
    /// The same when only the lines 1 to n + 1 play; empty without a hold.
    std::vector<double> bestHoldReturn1ByLines;
    std::vector<double> bestHoldReturn2ByLines;
};

/// Every line plays at `lineBet`.
ReturnReport CalculateReturn(const MachineData& machine, int lineBet);

/// A report for each of the line bets, from one count of the combinations: pays follow the line bet, so every bet
/// is summed from the same totals.
std::vector<ReturnReport> CalculateReturns(const MachineData& machine, std::span<const int> lineBets);

} // namespace palq::slot
