/*
 * Turns the totals of one count of the combinations into the report for a line bet. ReportOf sets
 * the bet and the number of lines first, since AddByLines and AddHolds read them back from the
 * report. AddByLines keeps running sums, so that each step gives the figures for the lines up to
 * that one, and AddHolds does the same under held stops. The totals are only read, so one set
 * serves many bets. The machine needs at least one line, because the final figures are the last
 * entries by line.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "slot/data/ReturnTotals.hpp"

namespace palq::slot {
namespace {

/// The coins that the jackpots grow by in a spin.
double JackPotGrowth(const MachineData& machine) {
    double coins = 0;
    for (const JackPotData& jackPot : machine.jackPots) {
        coins += JackPotGrowth(jackPot);
    }
    return coins;
}

/// The long-run coins of all jackpots in a spin, and the chance of each.
double JackPotsPerSpin(const MachineData& machine, const Totals& totals, std::vector<double>& chances) {
    // Growth is paid out in the long run however rare the win is, so only the start amount is
    // weighted by the chance: a start of 1000 at a chance of 0.001 with a growth of 2 gives 1 + 2
    // = 3 coins a spin.
    double coins = JackPotGrowth(machine);
    for (std::size_t index = 0; index < machine.jackPots.size(); ++index) {
        const double chance = static_cast<double>(totals.jackPotWins[index]) / static_cast<double>(totals.combinations);
        chances.push_back(chance);
        coins += chance * static_cast<double>(machine.jackPots[index].startAmount);
    }
    return coins;
}

/// The coins that the chests and the bonus wheel pay on average at this total bet, for so many of each opened a spin.
/// A chest's coins are drawn alike from its least to its most, and the wheel's sectors are alike.
double BonusCoinsPerSpin(const BonusPrizeData& prizes, double chests, double wheels, std::int64_t totalBet) {
    const double chest = (BonusCoins(totalBet, prizes.chestMinHalfBets) +
                          static_cast<double>(BonusCoins(totalBet, prizes.chestMaxHalfBets))) /
                         2;
    double wheel = 0;
    for (const int bets : prizes.wheelSectorBets) {
        // The second argument counts half bets, so a sector's whole bets are doubled: 5 bets go in
        // as 10.
        wheel += BonusCoins(totalBet, 2 * std::int64_t{bets});
    }
    if (!prizes.wheelSectorBets.empty()) {
        wheel /= static_cast<double>(prizes.wheelSectorBets.size());
    }
    return chests * chest + wheels * wheel;
}

void AddByLines(const MachineData& machine, const Totals& totals, ReturnReport& report) {
    const auto combinations = static_cast<double>(totals.combinations);
    const double jackPotCoins = JackPotsPerSpin(machine, totals, report.jackPotChances);
    const double growth = JackPotGrowth(machine);
    const double coinsPerPay = machine.useLineBetMultiplier ? report.lineBet : 1;
    const double spinsPerWin = machine.useLineBetFreeSpinMultiplier ? report.lineBet : 1;
    std::int64_t hits = 0;
    std::int64_t coinSum = 0;
    std::int64_t freeSpinSum = 0;
    std::int64_t chestSum = 0;
    std::int64_t wheelSum = 0;
    for (int line = 0; line < report.lines; ++line) {
        const std::int64_t totalBet = std::int64_t{report.lineBet} * (line + 1);
        const auto bet = static_cast<double>(totalBet);
        coinSum += totals.coinsAdded[line];
        freeSpinSum += totals.freeSpinsAdded[line];
        hits += totals.hitsFrom[line];
        chestSum += totals.eventsAdded[line][ToInt(SlotEventCall::ShowChestMiniGame)];
        wheelSum += totals.eventsAdded[line][ToInt(SlotEventCall::ShowFortuneWheel)];
        const double coins = static_cast<double>(coinSum) / combinations * coinsPerPay;
        const double freeSpins = static_cast<double>(freeSpinSum) / combinations * spinsPerWin;
        const double bonusCoins = BonusCoinsPerSpin(machine.bonusPrizes, static_cast<double>(chestSum) / combinations,
                                                    static_cast<double>(wheelSum) / combinations, totalBet);
        // With 0.2 free spins a spin, 1 / (1 - 0.2) = 1.25 spins are played for each paid one, so
        // 7.2 coins a spin at a bet of 10 return 7.2 * 1.25 / 10 = 0.9. At 1 or more the formula
        // would divide by zero or turn negative, hence the infinity.
        report.returnByLines.push_back(freeSpins < 1 ? (coins + jackPotCoins + bonusCoins) / (1 - freeSpins) / bet
                                                     : INFINITY);
        report.growthByLines.push_back(freeSpins < 1 ? growth / (1 - freeSpins) / bet : INFINITY);
        report.jackPotByLines.push_back(freeSpins < 1 ? jackPotCoins / (1 - freeSpins) / bet : INFINITY);
        report.hitRateByLines.push_back(static_cast<double>(hits) / combinations);
        // These four are overwritten at every step and end with the values for all lines. The
        // three shares leave out the free spins' factor: together they make totalReturn times (1 -
        // freeSpinsPerSpin) while that return is finite.
        report.coinReturn = coins / bet;
        report.jackPotReturn = jackPotCoins / bet;
        report.bonusReturn = bonusCoins / bet;
        report.freeSpinsPerSpin = freeSpins;
    }
    report.totalReturn = report.returnByLines.back();
    report.hitRate = report.hitRateByLines.back();
}

// More than 4 held reels use the fourth multiplier. One below 2 counts as 1, so a multiplier left
// at 0 cannot make the held bet, which is a divisor later, zero.
int HoldMultiplier(const HoldData& hold, int held) {
    const std::array multipliers{1, hold.betMultiplier_1, hold.betMultiplier_2, hold.betMultiplier_3,
                                 hold.betMultiplier_4};
    const int multiplier = multipliers.at(std::min(held, 4));
    return multiplier < 2 ? 1 : multiplier;
}

/// The best return of a hold for each number of lines: the coins and the bonus prizes that the other reels bring, on
/// average, under the held stops, for the bet that the hold multiplies, which the bonuses pay in too.
std::vector<double> BestHolds(const MachineData& machine, const ReturnReport& report,
                              const std::vector<std::vector<HoldSum>>& sums, int held) {
    const double coinsPerPay = machine.useLineBetMultiplier ? report.lineBet : 1;
    const std::int64_t heldBet = std::int64_t{report.lineBet} * HoldMultiplier(machine.hold, held);
    const auto lines = static_cast<std::size_t>(report.lines);
    std::vector<double> best(lines, 0);
    for (const std::vector<HoldSum>& byStops : sums) {
        // An entry of the sums covers one reel or one pair, with one sum per line for each stop.
        // Three reels of 20 stops make 8000 combinations, so holding one reel gives 20 cases of
        // 8000 / 20 = 400 spins each.
        const std::size_t cases = byStops.size() / lines;
        const double spins = static_cast<double>(report.combinations) / static_cast<double>(cases);
        for (std::size_t place = 0; place < cases; ++place) {
            HoldSum sum;
            for (std::size_t line = 0; line < lines; ++line) {
                const HoldSum& added = byStops[place * lines + line];
                sum.coins += added.coins;
                sum.chests += added.chests;
                sum.wheels += added.wheels;
                const std::int64_t totalBet = heldBet * static_cast<std::int64_t>(line + 1);
                const double bonuses = BonusCoinsPerSpin(machine.bonusPrizes, static_cast<double>(sum.chests) / spins,
                                                         static_cast<double>(sum.wheels) / spins, totalBet);
                // Line coins follow the plain line bet but are divided by the held one, so a
                // multiplier of 3 cuts their share to a third. Free spins and jackpots are not
                // part of this figure.
                const double paid = static_cast<double>(sum.coins) / spins * coinsPerPay + bonuses;
                // Each number of lines keeps its own best, which may come from different stops.
                best[line] = std::max(best[line], paid / static_cast<double>(totalBet));
            }
        }
    }
    return best;
}

void AddHolds(const MachineData& machine, const Totals& totals, ReturnReport& report) {
    if (!machine.hold.useHold) {
        return;
    }
    report.bestHoldReturn1ByLines = BestHolds(machine, report, totals.holdOne, 1);
    report.bestHoldReturn1 = report.bestHoldReturn1ByLines.back();
    if (machine.hold.maxHold >= 2) {
        report.bestHoldReturn2ByLines = BestHolds(machine, report, totals.holdTwo, 2);
        report.bestHoldReturn2 = report.bestHoldReturn2ByLines.back();
    }
}

} // namespace

ReturnReport ReportOf(const MachineData& machine, const Totals& totals, int lineBet) {
    ReturnReport report{.machineID = machine.machineID,
                        .combinations = totals.combinations,
                        .lineBet = lineBet,
                        .lines = static_cast<int>(machine.lines.size())};
    AddByLines(machine, totals, report);
    AddHolds(machine, totals, report);
    for (const EnumTable::Member& member : EnumTable::Of<SlotEventCall>().Members()) {
        if (member.value != ToInt(SlotEventCall::None)) {
            std::int64_t calls = 0;
            for (const std::vector<std::int64_t>& byEvent : totals.eventsAdded) {
                // The event's value is its index in a line's row, so every event but None needs a
                // place there.
                calls += byEvent[member.value];
            }
            report.eventsPerSpin.emplace_back(static_cast<SlotEventCall>(member.value),
                                              static_cast<double>(calls) / static_cast<double>(totals.combinations));
        }
    }
    return report;
}

} // namespace palq::slot
