#include "slot/data/ReturnCalculator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "slot/data/MachineLoader.hpp"
#include "slot/data/ReturnTotals.hpp"
#include "slot/data/WindowEvaluator.hpp"

namespace palq::slot {
namespace {

/// Every line is judged once for each way that its symbols can fall, so the table of those must stay small.
constexpr std::int64_t kMostLineCases = 1 << 24;
/// A bound under the largest 64-bit integer for the sums.
constexpr double kMostSum = 0x1p62;

/// One pay table row or scatter pay, as the sums need it: multipliers that change nothing are 1.
struct Reward {
    std::int64_t pay = 0;
    std::int64_t freeSpins = 0;
    std::int64_t payMult = 1;
    std::int64_t freeSpinsMult = 1;
    SlotEventCall event = SlotEventCall::None;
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
    void AddHolds(const std::vector<int>& stops, int line, std::int64_t coins, SlotEventCall event);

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
    // The sums of every combination's pay must fit in their 64 bits.
    double combinations = 1;
    for (const int length : stopCounts) {
        combinations *= length;
    }
    const bool fits = combinations * MachineLoader::LargestWin(machine) < kMostSum;
    if (cases > kMostLineCases || machine.payTable.size() > std::numeric_limits<std::int16_t>::max() || !fits) {
        throw std::invalid_argument(fmt::format(
            "{} has too many symbols, pay table rows or stops, or too large pays, for its return to be counted",
            machine.machineID));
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
    totals.eventsAdded.assign(lines, std::vector<std::int64_t>(EnumTable::Of<SlotEventCall>().Members().size(), 0));
    if (machine.hold.useHold) {
        for (int reel = 0; reel < reels; ++reel) {
            totals.holdOne.emplace_back(static_cast<std::size_t>(stopCounts[reel]) * lines, HoldSum{});
        }
        for (const auto& [first, second] : pairs) {
            totals.holdTwo.emplace_back(static_cast<std::size_t>(stopCounts[first]) * stopCounts[second] * lines,
                                        HoldSum{});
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
    ++totals.eventsAdded[0][ToInt(sum.event)];
    std::int64_t coins = sum.pay * sum.payMult;
    std::int64_t freeSpins = sum.freeSpins * sum.freeSpinsMult;
    totals.coinsAdded[0] += coins;
    totals.freeSpinsAdded[0] += freeSpins;
    AddHolds(stops, 0, coins, sum.event);
    for (int index = 0; index < win.count; ++index) {
        const Reward& reward = rowRewards[win.rows[index]];
        sum.pay += reward.pay;
        sum.freeSpins += reward.freeSpins;
        sum.payMult *= reward.payMult;
        sum.freeSpinsMult *= reward.freeSpinsMult;
        ++totals.eventsAdded[win.lines[index]][ToInt(reward.event)];
        totals.coinsAdded[win.lines[index]] += sum.pay * sum.payMult - coins;
        AddHolds(stops, win.lines[index], sum.pay * sum.payMult - coins, reward.event);
        totals.freeSpinsAdded[win.lines[index]] += sum.freeSpins * sum.freeSpinsMult - freeSpins;
        coins = sum.pay * sum.payMult;
        freeSpins = sum.freeSpins * sum.freeSpinsMult;
    }
    const bool otherWin = win.scatterRow >= 0 || win.jackPot;
    ++totals.hitsFrom[otherWin || win.count == 0 ? 0 : win.lines[0]];
}

void ReturnEnumeration::AddHolds(const std::vector<int>& stops, int line, std::int64_t coins, SlotEventCall event) {
    const std::int64_t chests = event == SlotEventCall::ShowChestMiniGame ? 1 : 0;
    const std::int64_t wheels = event == SlotEventCall::ShowFortuneWheel ? 1 : 0;
    if (!machine.hold.useHold || coins + chests + wheels == 0) {
        return;
    }
    const auto add = [&](HoldSum& sum) {
        sum.coins += coins;
        sum.chests += chests;
        sum.wheels += wheels;
    };
    for (int reel = 0; reel < reels; ++reel) {
        add(totals.holdOne[reel][static_cast<std::size_t>(stops[reel]) * lines + line]);
    }
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        const auto [first, second] = pairs[pair];
        const std::size_t both = static_cast<std::size_t>(stops[first]) * stopCounts[second] + stops[second];
        add(totals.holdTwo[pair][both * lines + line]);
    }
}

} // namespace

ReturnReport CalculateReturn(const MachineData& machine, int lineBet) {
    return CalculateReturns(machine, std::span(&lineBet, 1)).front();
}

std::vector<ReturnReport> CalculateReturns(const MachineData& machine, std::span<const int> lineBets) {
    const WindowEvaluator evaluator(machine);
    const Totals totals = ReturnEnumeration(machine, evaluator).Run();
    std::vector<ReturnReport> reports;
    for (const int lineBet : lineBets) {
        reports.push_back(ReportOf(machine, totals, lineBet));
    }
    return reports;
}

} // namespace palq::slot
