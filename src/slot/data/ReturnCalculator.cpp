#include "slot/data/ReturnCalculator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "slot/data/WindowEvaluator.hpp"

namespace palq::slot {
namespace {

/// Every line is judged once for each way that its symbols can fall, so the table of those must stay small.
constexpr std::int64_t kMostLineCases = 1 << 24;

/// One pay table row or scatter pay, as the sums need it: multipliers that change nothing are 1.
struct Reward {
    std::int64_t pay = 0;
    std::int64_t freeSpins = 0;
    std::int64_t payMult = 1;
    std::int64_t freeSpinsMult = 1;
    SlotEventCall event = SlotEventCall::None;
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
    std::vector<std::int64_t> events;
    /// The coins of every line, by the stop of one reel, and of two reels together.
    std::vector<std::vector<std::int64_t>> holdOne;
    std::vector<std::vector<std::int64_t>> holdTwo;
};

/// The winning lines of one combination, by place and pay table row.
struct Win {
    std::array<int, 64> lines;
    std::array<int, 64> rows;
    int count = 0;
    int scatterRow = -1;
    bool jackPot = false;
};

/// Walks every combination of stops: the last reel in the inner loop, the others as an odometer, with what the
/// outer reels show summed once for each of their combinations.
class ReturnEnumeration {
public:
    ReturnEnumeration(const MachineData& machine, const WindowEvaluator& evaluator);
    Totals Run();

private:
    void BuildColumns();
    void BuildLineTable();
    void SumOuterReels(const std::vector<int>& stops);
    void VisitLastReel(const std::vector<int>& stops);
    void Tally(const Win& win, const std::vector<int>& stops);
    void AddHolds(const std::vector<int>& stops, std::int64_t coins);

    const MachineData& machine;
    const WindowEvaluator& evaluator;
    int symbols;
    int reels;
    int rows;
    int lines;
    std::vector<int> stopCounts;
    /// By reel, then stop and row: the ids that the win search reads.
    std::vector<std::vector<int>> columns;
    /// By reel, then stop and symbol: how often it shows.
    std::vector<std::vector<int>> symbolCounts;
    /// The best row for every case of a line's symbols, read as a number in base `symbols`.
    std::vector<std::int16_t> lineTable;
    std::vector<Reward> rowRewards;
    std::vector<Reward> scatterRewards;
    std::vector<int> scatterRowByCount;
    std::vector<int> lastRowOfLine;
    std::vector<int> partialIndex;
    std::vector<int> partialCounts;
    std::vector<std::pair<int, int>> pairs;
    Totals totals;
};

Reward RewardOf(int pay, int freeSpins, int payMult, int freeSpinsMult, SlotEventCall event, int leastPayMult) {
    return {pay, freeSpins, payMult >= leastPayMult ? payMult : 1, freeSpinsMult >= leastPayMult ? freeSpinsMult : 1,
            event};
}

ReturnEnumeration::ReturnEnumeration(const MachineData& data, const WindowEvaluator& rules)
    : machine(data),
      evaluator(rules),
      symbols(static_cast<int>(data.slotIcons.size())),
      reels(static_cast<int>(data.reels.size())),
      rows(data.rows),
      lines(static_cast<int>(data.lines.size())) {
    // A line multiplier below 1 changes nothing, nor does a scatter's below 2; a free-spin multiplier of 0 on a line
    // changes nothing either, and no loaded machine has a negative one.
    for (const PayLineData& row : machine.payTable) {
        rowRewards.push_back(RewardOf(row.pay, row.freeSpins, row.payMult, row.freeSpinsMult, row.LineEvent, 1));
    }
    for (const ScatterPayData& row : machine.scatterPayTable) {
        scatterRewards.push_back(RewardOf(row.pay, row.freeSpins, row.payMult, row.freeSpinsMult, row.WinEvent, 2));
    }
    for (int count = 0; count <= reels * rows; ++count) {
        scatterRowByCount.push_back(evaluator.ScatterRow(count));
    }
    for (int first = 0; first < reels; ++first) {
        for (int second = first + 1; second < reels; ++second) {
            pairs.emplace_back(first, second);
        }
    }
    for (const LineData& line : machine.lines) {
        lastRowOfLine.push_back(line.rayCasters.back());
    }
    BuildColumns();
    BuildLineTable();
}

void ReturnEnumeration::BuildColumns() {
    for (const SlotReelData& reel : machine.reels) {
        const auto length = static_cast<int>(reel.symbOrder.size());
        stopCounts.push_back(length);
        std::vector<int>& ids = columns.emplace_back();
        std::vector<int>& counts = symbolCounts.emplace_back(static_cast<std::size_t>(length) * symbols, 0);
        for (int stop = 0; stop < length; ++stop) {
            SlotWindow shown(1);
            for (int row = 0; row < rows; ++row) {
                shown[0].push_back(reel.symbOrder[(stop + rows - 1 - row) % length]);
            }
            // A reel's wild expands on its own reel alone, so one column can be searched by itself.
            const SlotWindow searched = evaluator.Searched(shown);
            for (const int id : searched.front()) {
                ids.push_back(id);
                ++counts[static_cast<std::size_t>(stop) * symbols + id];
            }
        }
    }
}

void ReturnEnumeration::BuildLineTable() {
    std::int64_t cases = 1;
    for (int reel = 0; reel < reels; ++reel) {
        cases *= symbols;
    }
    if (cases > kMostLineCases || machine.payTable.size() > std::numeric_limits<std::int16_t>::max()) {
        throw std::invalid_argument(
            fmt::format("{} has too many symbols or pay table rows for its return to be counted", machine.machineID));
    }
    lineTable.resize(cases);
    std::vector<int> line(reels, 0);
    for (std::int64_t index = 0; index < cases; ++index) {
        std::int64_t rest = index;
        for (int reel = reels - 1; reel >= 0; --reel) {
            line[reel] = static_cast<int>(rest % symbols);
            rest /= symbols;
        }
        lineTable[index] = static_cast<std::int16_t>(evaluator.BestRow(line));
    }
}

Totals ReturnEnumeration::Run() {
    totals.coinsAdded.assign(lines, 0);
    totals.freeSpinsAdded.assign(lines, 0);
    totals.hitsFrom.assign(lines, 0);
    totals.jackPotWins.assign(machine.jackPots.size(), 0);
    totals.events.assign(EnumTable::Of<SlotEventCall>().Members().size(), 0);
    if (machine.hold.useHold) {
        for (int reel = 0; reel < reels; ++reel) {
            totals.holdOne.emplace_back(stopCounts[reel], 0);
        }
        for (const auto& [first, second] : pairs) {
            totals.holdTwo.emplace_back(static_cast<std::size_t>(stopCounts[first]) * stopCounts[second], 0);
        }
    }
    std::vector<int> stops(reels, 0);
    for (;;) {
        SumOuterReels(stops);
        VisitLastReel(stops);
        // The odometer over every reel but the last, the one before it turning fastest.
        int reel = reels - 2;
        while (reel >= 0 && ++stops[reel] == stopCounts[reel]) {
            stops[reel--] = 0;
        }
        if (reel < 0) {
            return std::move(totals);
        }
    }
}

void ReturnEnumeration::SumOuterReels(const std::vector<int>& stops) {
    partialIndex.assign(lines, 0);
    partialCounts.assign(symbols, 0);
    for (int reel = 0; reel + 1 < reels; ++reel) {
        const int* column = &columns[reel][static_cast<std::size_t>(stops[reel]) * rows];
        for (int line = 0; line < lines; ++line) {
            partialIndex[line] = partialIndex[line] * symbols + column[machine.lines[line].rayCasters[reel]];
        }
        const int* counts = &symbolCounts[reel][static_cast<std::size_t>(stops[reel]) * symbols];
        for (int id = 0; id < symbols; ++id) {
            partialCounts[id] += counts[id];
        }
    }
    for (int line = 0; line < lines; ++line) {
        partialIndex[line] *= symbols;
    }
}

/// Whether each jackpot's symbol shows exactly its count of times.
bool JackPotWon(const JackPotData& jackPot, const int* outer, const int* last, int symbols) {
    if (jackPot.jp_symbol_id >= 0) {
        return outer[jackPot.jp_symbol_id] + last[jackPot.jp_symbol_id] == jackPot.symbolsCount;
    }
    for (int id = 0; id < symbols; ++id) {
        if (outer[id] + last[id] == jackPot.symbolsCount) {
            return true;
        }
    }
    return false;
}

void ReturnEnumeration::VisitLastReel(const std::vector<int>& stops) {
    const int last = reels - 1;
    const std::int16_t* table = lineTable.data();
    const int* partial = partialIndex.data();
    const int* lastRows = lastRowOfLine.data();
    std::vector<int> full = stops;
    for (int stop = 0; stop < stopCounts[last]; ++stop) {
        const int* column = &columns[last][static_cast<std::size_t>(stop) * rows];
        Win win;
        for (int line = 0; line < lines; ++line) {
            if (const int row = table[partial[line] + column[lastRows[line]]]; row >= 0) {
                win.lines[win.count] = line;
                win.rows[win.count++] = row;
            }
        }
        const int* counts = &symbolCounts[last][static_cast<std::size_t>(stop) * symbols];
        for (std::size_t index = 0; index < machine.jackPots.size(); ++index) {
            if (JackPotWon(machine.jackPots[index], partialCounts.data(), counts, symbols)) {
                ++totals.jackPotWins[index];
                win.jackPot = true;
            }
        }
        if (machine.useScatter) {
            win.scatterRow = scatterRowByCount[partialCounts[machine.scatter_id] + counts[machine.scatter_id]];
        }
        if (win.count > 0 || win.scatterRow >= 0 || win.jackPot) {
            full[last] = stop;
            Tally(win, full);
        }
    }
    totals.combinations += stopCounts[last];
}

void ReturnEnumeration::Tally(const Win& win, const std::vector<int>& stops) {
    // What each number of lines pays grows only at a winning line, so it is summed as the steps there.
    Reward sum = win.scatterRow >= 0 ? scatterRewards[win.scatterRow] : Reward{};
    ++totals.events[ToInt(sum.event)];
    std::int64_t coins = sum.pay * sum.payMult;
    std::int64_t freeSpins = sum.freeSpins * sum.freeSpinsMult;
    totals.coinsAdded[0] += coins;
    totals.freeSpinsAdded[0] += freeSpins;
    for (int index = 0; index < win.count; ++index) {
        const Reward& reward = rowRewards[win.rows[index]];
        sum.pay += reward.pay;
        sum.freeSpins += reward.freeSpins;
        sum.payMult *= reward.payMult;
        sum.freeSpinsMult *= reward.freeSpinsMult;
        ++totals.events[ToInt(reward.event)];
        totals.coinsAdded[win.lines[index]] += sum.pay * sum.payMult - coins;
        totals.freeSpinsAdded[win.lines[index]] += sum.freeSpins * sum.freeSpinsMult - freeSpins;
        coins = sum.pay * sum.payMult;
        freeSpins = sum.freeSpins * sum.freeSpinsMult;
    }
    const bool otherWin = win.scatterRow >= 0 || win.jackPot;
    ++totals.hitsFrom[otherWin || win.count == 0 ? 0 : win.lines[0]];
    if (machine.hold.useHold && coins > 0) {
        AddHolds(stops, coins);
    }
}

void ReturnEnumeration::AddHolds(const std::vector<int>& stops, std::int64_t coins) {
    for (int reel = 0; reel < reels; ++reel) {
        totals.holdOne[reel][stops[reel]] += coins;
    }
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        const auto [first, second] = pairs[pair];
        totals.holdTwo[pair][static_cast<std::size_t>(stops[first]) * stopCounts[second] + stops[second]] += coins;
    }
}

/// The long-run coins of all jackpots in a spin, and the chance of each.
double JackPotsPerSpin(const MachineData& machine, const Totals& totals, std::vector<double>& chances) {
    double coins = 0;
    for (std::size_t index = 0; index < machine.jackPots.size(); ++index) {
        const JackPotData& jackPot = machine.jackPots[index];
        const double chance = static_cast<double>(totals.jackPotWins[index]) / static_cast<double>(totals.combinations);
        // A percentage of the start amount is truncated to whole coins.
        const double increase =
            jackPot.incType == JackPotIncrease::Const
                ? static_cast<double>(jackPot.incValue)
                : std::trunc(static_cast<double>(jackPot.startAmount) * static_cast<double>(jackPot.incValue) / 100.0);
        chances.push_back(chance);
        coins += chance * static_cast<double>(jackPot.startAmount) + increase;
    }
    return coins;
}

void AddByLines(const MachineData& machine, const Totals& totals, ReturnReport& report) {
    const auto combinations = static_cast<double>(totals.combinations);
    const double jackPotCoins = JackPotsPerSpin(machine, totals, report.jackPotChances);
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

/// The best return of a hold: the coins that the other reels bring, on average, under the held stops, for the bet
/// that the hold multiplies.
double BestHold(const MachineData& machine, const ReturnReport& report,
                const std::vector<std::vector<std::int64_t>>& sums, const std::vector<std::int64_t>& cases, int held) {
    const double coinsPerPay = machine.useLineBetMultiplier ? report.lineBet : 1;
    const double bet = static_cast<double>(report.lineBet) * report.lines * HoldMultiplier(machine.hold, held);
    double best = 0;
    for (std::size_t index = 0; index < sums.size(); ++index) {
        const double spins = static_cast<double>(report.combinations) / static_cast<double>(cases[index]);
        for (const std::int64_t coins : sums[index]) {
            best = std::max(best, static_cast<double>(coins) / spins * coinsPerPay / bet);
        }
    }
    return best;
}

void AddHolds(const MachineData& machine, const Totals& totals, ReturnReport& report) {
    if (!machine.hold.useHold) {
        return;
    }
    std::vector<std::int64_t> oneCases;
    std::vector<std::int64_t> twoCases;
    for (const std::vector<std::int64_t>& stops : totals.holdOne) {
        oneCases.push_back(std::ssize(stops));
    }
    for (const std::vector<std::int64_t>& stops : totals.holdTwo) {
        twoCases.push_back(std::ssize(stops));
    }
    report.bestHoldReturn1 = BestHold(machine, report, totals.holdOne, oneCases, 1);
    if (machine.hold.maxHold >= 2) {
        report.bestHoldReturn2 = BestHold(machine, report, totals.holdTwo, twoCases, 2);
    }
}

} // namespace

ReturnReport CalculateReturn(const MachineData& machine, int lineBet) {
    const WindowEvaluator evaluator(machine);
    const Totals totals = ReturnEnumeration(machine, evaluator).Run();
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
