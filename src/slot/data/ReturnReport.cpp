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
        // A percentage of the start amount is truncated to whole coins.
        coins +=
            jackPot.incType == JackPotIncrease::Const
                ? static_cast<double>(jackPot.incValue)
                : std::trunc(static_cast<double>(jackPot.startAmount) * static_cast<double>(jackPot.incValue) / 100.0);
    }
    return coins;
}

/// The long-run coins of all jackpots in a spin, and the chance of each.
double JackPotsPerSpin(const MachineData& machine, const Totals& totals, std::vector<double>& chances) {
    double coins = JackPotGrowth(machine);
    for (std::size_t index = 0; index < machine.jackPots.size(); ++index) {
        const double chance = static_cast<double>(totals.jackPotWins[index]) / static_cast<double>(totals.combinations);
        chances.push_back(chance);
        coins += chance * static_cast<double>(machine.jackPots[index].startAmount);
    }
    return coins;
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
    for (int line = 0; line < report.lines; ++line) {
        const double bet = static_cast<double>(report.lineBet) * (line + 1);
        coinSum += totals.coinsAdded[line];
        freeSpinSum += totals.freeSpinsAdded[line];
        hits += totals.hitsFrom[line];
        const double coins = static_cast<double>(coinSum) / combinations * coinsPerPay;
        const double freeSpins = static_cast<double>(freeSpinSum) / combinations * spinsPerWin;
        report.returnByLines.push_back(freeSpins < 1 ? (coins + jackPotCoins) / (1 - freeSpins) / bet : INFINITY);
        report.growthByLines.push_back(freeSpins < 1 ? growth / (1 - freeSpins) / bet : INFINITY);
        report.hitRateByLines.push_back(static_cast<double>(hits) / combinations);
        report.coinReturn = coins / bet;
        report.jackPotReturn = jackPotCoins / bet;
        report.freeSpinsPerSpin = freeSpins;
    }
    report.totalReturn = report.returnByLines.back();
    report.hitRate = report.hitRateByLines.back();
}

int HoldMultiplier(const HoldData& hold, int held) {
    const std::array multipliers{1, hold.betMultiplier_1, hold.betMultiplier_2, hold.betMultiplier_3,
                                 hold.betMultiplier_4};
    const int multiplier = multipliers.at(std::min(held, 4));
    return multiplier < 2 ? 1 : multiplier;
}

/// The best return of a hold for each number of lines: the coins that the other reels bring, on average, under the
/// held stops, for the bet that the hold multiplies.
std::vector<double> BestHolds(const MachineData& machine, const ReturnReport& report,
                              const std::vector<std::vector<std::int64_t>>& sums, int held) {
    const double coinsPerPay = machine.useLineBetMultiplier ? report.lineBet : 1;
    const double bet = static_cast<double>(report.lineBet) * HoldMultiplier(machine.hold, held);
    const auto lines = static_cast<std::size_t>(report.lines);
    std::vector<double> best(lines, 0);
    for (const std::vector<std::int64_t>& byStops : sums) {
        const std::size_t cases = byStops.size() / lines;
        const double spins = static_cast<double>(report.combinations) / static_cast<double>(cases);
        for (std::size_t place = 0; place < cases; ++place) {
            std::int64_t coins = 0;
            for (std::size_t line = 0; line < lines; ++line) {
                coins += byStops[place * lines + line];
                const double paid = static_cast<double>(coins) / spins * coinsPerPay / (bet * (line + 1));
                best[line] = std::max(best[line], paid);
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
            report.eventsPerSpin.emplace_back(
                static_cast<SlotEventCall>(member.value),
                static_cast<double>(totals.events[member.value]) / static_cast<double>(totals.combinations));
        }
    }
    return report;
}

} // namespace palq::slot
