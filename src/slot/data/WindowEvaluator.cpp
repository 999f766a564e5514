/*
 * Decides what a window pays. The constructor works out once, for each pay table row, where wilds
 * may stand in and how many, and keeps this in two lists that run parallel to the pay table;
 * Matches relies on them for every line. Evaluate first expands the wilds, then looks up lines,
 * scatters and jackpots in that expanded window, and multiplies only at the end, when all wins are
 * known. After construction nothing in the evaluator changes, so it can be used for one window
 * after another.
 */
#include "slot/data/WindowEvaluator.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace palq::slot {
namespace {

/// A line multiplier below 1 leaves the product alone, and so does a scatter multiplier below 2.
std::int64_t PayMultiplier(const MachineData& machine, const WindowPay& pay) {
    // The multipliers of all winning lines are multiplied together, and a row that wins on two
    // lines counts twice: lines with 2 and 3 and a scatter with 2 give 12.
    std::int64_t product = 1;
    for (const int row : pay.lineRows) {
        product *= std::max(1, machine.payTable[row].payMult);
    }
    if (pay.scatterPay >= 0 && machine.scatterPayTable[pay.scatterPay].payMult >= 2) {
        product *= machine.scatterPayTable[pay.scatterPay].payMult;
    }
    return product;
}

std::int64_t FreeSpinsMultiplier(const MachineData& machine, const WindowPay& pay) {
    std::int64_t product = 1;
    for (const int row : pay.lineRows) {
        product *= machine.payTable[row].freeSpinsMult == 0 ? 1 : machine.payTable[row].freeSpinsMult;
    }
    if (pay.scatterPay >= 0 && machine.scatterPayTable[pay.scatterPay].freeSpinsMult >= 2) {
        product *= machine.scatterPayTable[pay.scatterPay].freeSpinsMult;
    }
    return product;
}

} // namespace

WindowEvaluator::WindowEvaluator(MachineData data) : machine(std::move(data)) {
    for (const PayLineData& row : machine.payTable) {
        // The first symbol that a pattern names must show itself unless wilds may stand first; and where they may,
        // a pattern is never made of wilds alone.
        std::uint32_t positions = 0;
        int count = 0;
        bool first = true;
        const std::size_t reels = std::min(row.line.size(), machine.reels.size());
        // Bit n stands for reel n, so a machine may have at most 32 reels here. For the row 3, 5,
        // any, with both icons replaceable, the mask is binary 11 and the limit 1 when wilds may
        // stand first: wild-5 and 3-wild win, wild-wild does not. Otherwise the mask is binary 10
        // with a limit of 1, and only 3-wild wins. Without wilds the mask stays 0.
        for (std::size_t reel = 0; machine.useWild && reel < reels; ++reel) {
            const int id = row.line[reel];
            if (id < 0 || id == machine.wild_id) {
                continue;
            }
            // The first named symbol uses up this flag even when no wild may replace it, so the
            // next one is not taken for the first.
            const bool isFirst = std::exchange(first, false);
            if ((isFirst && !machine.useWildInFirstPosition) || !machine.slotIcons.at(id).useWildSubstitute) {
                continue;
            }
            positions |= 1u << reel;
            ++count;
        }
        wildPositions.push_back(positions);
        mostWilds.push_back(machine.useWildInFirstPosition ? count - 1 : count);
    }
}

bool WindowEvaluator::Matches(const PayLineData& row, std::uint32_t positions, int most,
                              std::span<const int> symbols) const {
    int wilds = 0;
    for (std::size_t reel = 0; reel < symbols.size(); ++reel) {
        // A position that shows no symbol matches no pattern, not even "any".
        if (symbols[reel] < 0) {
            return false;
        }
        // Reels beyond the end of the row's pattern accept any symbol.
        const int wanted = reel < row.line.size() ? row.line[reel] : -1;
        if (wanted < 0 || symbols[reel] == wanted) {
            continue;
        }
        if ((positions >> reel & 1u) == 0 || symbols[reel] != machine.wild_id) {
            return false;
        }
        ++wilds;
    }
    // The limit can be -1 for a row with no replaceable position, so a match without wilds must
    // pass before the limit is compared.
    return wilds == 0 || wilds <= most;
}

int WindowEvaluator::BestRow(std::span<const int> symbols) const {
    int best = -1;
    for (std::size_t index = 0; index < machine.payTable.size(); ++index) {
        const PayLineData& row = machine.payTable[index];
        if (!Matches(row, wildPositions[index], mostWilds[index], symbols)) {
            continue;
        }
        // Not an order: more free spins replace a higher pay, and a later higher pay replaces those again.
        if (best < 0 || row.pay > machine.payTable[best].pay || row.freeSpins > machine.payTable[best].freeSpins) {
            // The table's order therefore matters. With rows paying 100 coins, then 10 coins and 5
            // free spins, then 20 coins, all matching, the second replaces the first and the third
            // replaces the second, so the line pays 20. A row equal in both keeps the earlier one.
            best = static_cast<int>(index);
        }
    }
    return best;
}

int WindowEvaluator::ScatterRow(int scatters) const {
    int found = -1;
    for (std::size_t index = 0; machine.useScatter && index < machine.scatterPayTable.size(); ++index) {
        const int count = machine.scatterPayTable[index].scattersCount;
        // Four scatters do not win a row for three. Of two rows with the same count the later one
        // is used, and a row for 0 is never won.
        if (count > 0 && count == scatters) {
            found = static_cast<int>(index);
        }
    }
    return found;
}

bool WindowEvaluator::JackPotWon(const JackPotData& jackPot, const SlotWindow& searched) const {
    std::map<int, int> counts;
    for (const std::vector<int>& column : searched) {
        for (const int id : column) {
            if (id >= 0) {
                ++counts[id];
            }
        }
    }
    if (jackPot.jp_symbol_id >= 0) {
        // Symbols are counted over the whole window, not along lines, and wilds count only as
        // themselves. One symbol too many loses as well.
        return counts[jackPot.jp_symbol_id] == jackPot.symbolsCount;
    }
    // A negative symbol id lets any symbol win the jackpot.
    return std::ranges::any_of(counts, [&](const auto& entry) { return entry.second == jackPot.symbolsCount; });
}

SlotWindow WindowEvaluator::Searched(const SlotWindow& shown) const {
    SlotWindow searched = shown;
    for (std::vector<int>& column : searched) {
        // The fill replaces the reel's other symbols too, so scatters there no longer count.
        if (machine.useExpandingWild && std::ranges::find(column, machine.wild_id) != column.end()) {
            std::ranges::fill(column, machine.wild_id);
        }
    }
    return searched;
}

WindowPay WindowEvaluator::Evaluate(const SlotWindow& shown, int lineBet, int selectedLines) const {
    const bool fits = shown.size() == machine.reels.size() && std::ranges::all_of(shown, [&](const auto& column) {
                          return std::ssize(column) == machine.rows;
                      });
    // The size is checked first because the loops below index the window by the machine's reels
    // and rows without a check.
    if (!fits) {
        throw std::invalid_argument(fmt::format("a window of {} is {} reels by {} rows", machine.machineID,
                                                machine.reels.size(), machine.rows));
    }
    const SlotWindow searched = Searched(shown);
    WindowPay pay;
    std::int64_t coins = 0;
    std::int64_t freeSpins = 0;
    std::vector<int> symbols(searched.size());
    const int lines = std::clamp(selectedLines, 0, static_cast<int>(machine.lines.size()));
    for (int line = 0; line < lines; ++line) {
        for (std::size_t reel = 0; reel < searched.size(); ++reel) {
            symbols[reel] = searched[reel][machine.lines[line].rayCasters[reel]];
        }
        if (const int row = BestRow(symbols); row >= 0) {
            pay.winningLines.push_back(line + 1);
            pay.lineRows.push_back(row);
            coins += machine.payTable[row].pay;
            freeSpins += machine.payTable[row].freeSpins;
        }
    }
    // Scatters and jackpots are looked up even when no line plays.
    int scatters = 0;
    for (const std::vector<int>& column : searched) {
        scatters += static_cast<int>(std::ranges::count(column, machine.scatter_id));
    }
    pay.scatterPay = ScatterRow(scatters);
    if (pay.scatterPay >= 0) {
        coins += machine.scatterPayTable[pay.scatterPay].pay;
        freeSpins += machine.scatterPayTable[pay.scatterPay].freeSpins;
    }
    for (std::size_t index = 0; index < machine.jackPots.size(); ++index) {
        if (JackPotWon(machine.jackPots[index], searched)) {
            pay.jackPots.push_back(static_cast<int>(index));
        }
    }
    pay.won = !pay.winningLines.empty() || pay.scatterPay >= 0 || !pay.jackPots.empty();
    // The multipliers apply to the whole sum, not to their own line: lines paying 10 and 5 with a
    // scatter pay of 5, multipliers 2 and 3 and a line bet of 4 make 20 * 6 * 4 = 480. They read
    // the wins stored in pay, so these must be complete by now.
    pay.coins = coins * PayMultiplier(machine, pay) * (machine.useLineBetMultiplier ? lineBet : 1);
    pay.freeSpins =
        freeSpins * FreeSpinsMultiplier(machine, pay) * (machine.useLineBetFreeSpinMultiplier ? lineBet : 1);
    return pay;
}

WindowPay EvaluateWindow(const MachineData& machine, const SlotWindow& shown, int lineBet, int selectedLines) {
    // Every call copies the machine and works out its wild positions anew, so a loop over many
    // windows should keep one evaluator.
    return WindowEvaluator(machine).Evaluate(shown, lineBet, selectedLines);
}

} // namespace palq::slot
