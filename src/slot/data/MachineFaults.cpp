/*
 * Checks whether a parsed machine can be played and words the first fault found. FindFault runs
 * the Check functions in a fixed order and stops at the first that returns a text; an empty
 * optional means that the check passed. Later checks lean on earlier ones: symbol ids are tested
 * against a list known not to be empty, and pay lines against reels and rows already in range. The
 * functions keep no state and only read the machine.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "slot/data/MachineLoader.hpp"
#include "slot/player/CoinCap.hpp"

namespace palq::slot {
namespace {

using Reason = std::optional<std::string>;

/// The standard pay table holds five reels, and the win search keeps its lines and jackpots in 64-bit masks.
constexpr std::size_t kMaxReels = 5;
constexpr std::size_t kMaxLines = 64;
constexpr std::size_t kMaxJackPots = 64;
/// A jackpot's amount must stay within its 64 bits over this many spins without a win.
constexpr double kLongestPlay = 0x1p40;
// 2^63 is the first value past a signed 64-bit integer, so the test against it refuses equality
// too. Over 2^40 spins from a start of 0, growth of 8388607 coins a spin passes and 8388608, which
// is 2^23, does not.
constexpr double kMostJackPot = 0x1p63;
/// A spin's coins are added up as a double, so the most that one spin can win must be exact in one.
constexpr double kMostWin = 9007199254740992.0;

int SymbolCount(const MachineData& machine) {
    return static_cast<int>(machine.slotIcons.size());
}

// Refuses -1 like any other id outside the list, so a check for a field where -1 is allowed must
// test for it first.
bool IsSymbol(const MachineData& machine, int id) {
    return id >= 0 && id < SymbolCount(machine);
}

std::string Unknown(const MachineData& machine, int id) {
    return fmt::format("the symbol {}, which it does not have: ids run from 0 to {}", id, SymbolCount(machine) - 1);
}

Reason CheckSymbols(const MachineData& machine) {
    if (machine.machineID.empty()) {
        return "it has no machineID";
    }
    if (machine.slotIcons.empty()) {
        return "it has no symbols";
    }
    for (int index = 0; index < SymbolCount(machine); ++index) {
        const SlotIconData& icon = machine.slotIcons[index];
        // Ids serve as indexes, such as into the per-symbol counts of the return calculation, so
        // an id must equal its place: ids 0, 2, 1 fail at index 1.
        if (icon.id != index) {
            return fmt::format("symbol {} has the id {}: ids count up from 0 in the list's order", index, icon.id);
        }
        if (icon.iconSprite.empty()) {
            return fmt::format("symbol {} has no iconSprite", index);
        }
    }
    return std::nullopt;
}

Reason CheckReels(const MachineData& machine) {
    if (machine.rows < 1) {
        return fmt::format("its window has {} rows", machine.rows);
    }
    if (machine.reels.empty() || machine.reels.size() > kMaxReels) {
        return fmt::format("it has {} reels, where a machine has 1 to {}", machine.reels.size(), kMaxReels);
    }
    for (std::size_t reel = 0; reel < machine.reels.size(); ++reel) {
        const std::vector<int>& strip = machine.reels[reel].symbOrder;
        // Stops are wrapped by the remainder of the strip's length, and an empty strip would make
        // that a division by zero.
        if (strip.empty()) {
            return fmt::format("reel {} has an empty strip", reel);
        }
        for (std::size_t position = 0; position < strip.size(); ++position) {
            if (!IsSymbol(machine, strip[position])) {
                return fmt::format("reel {} names at {} {}", reel, position, Unknown(machine, strip[position]));
            }
        }
    }
    // A reel shows each place of its strip once at most.
    for (std::size_t reel = 0; reel < machine.reels.size(); ++reel) {
        if (const std::size_t length = machine.reels[reel].symbOrder.size(); std::cmp_greater(machine.rows, length)) {
            return fmt::format("its window of {} rows is taller than reel {}, which has {} symbols", machine.rows, reel,
                               length);
        }
    }
    return std::nullopt;
}

Reason CheckLines(const MachineData& machine) {
    if (machine.lines.empty() || machine.lines.size() > kMaxLines) {
        return fmt::format("it has {} pay lines, where a machine has 1 to {}", machine.lines.size(), kMaxLines);
    }
    for (std::size_t index = 0; index < machine.lines.size(); ++index) {
        const std::vector<int>& rows = machine.lines[index].rayCasters;
        // One row for each reel, and at least one reel is known to exist by now, so code that
        // takes a line's last entry can rely on there being one.
        if (rows.size() != machine.reels.size()) {
            return fmt::format("pay line {} reads {} reels of {}", index + 1, rows.size(), machine.reels.size());
        }
        for (std::size_t reel = 0; reel < rows.size(); ++reel) {
            if (rows[reel] < 0 || rows[reel] >= machine.rows) {
                return fmt::format("pay line {} leaves the window on reel {}: it reads row {} of {}", index + 1, reel,
                                   rows[reel], machine.rows);
            }
        }
    }
    return std::nullopt;
}

/// Pays, free spins and multipliers are never negative, and a row that gives nothing would count as a win.
Reason CheckReward(int pay, int freeSpins, int payMult, int freeSpinsMult, SlotEventCall event) {
    if (pay < 0 || freeSpins < 0 || payMult < 0 || freeSpinsMult < 0) {
        return "has a negative pay, free spins or multiplier";
    }
    // The return calculation uses the event's number as an index into its tallies, so an undefined
    // value must not get through.
    if (!IsDefined(event)) {
        return "calls an event that does not exist";
    }
    // Multipliers alone are no reward: a row with pay 0, no free spins, no event and a payMult of
    // 5 is refused, since 5 times 0 is still 0.
    if (pay == 0 && freeSpins == 0 && event == SlotEventCall::None) {
        return "rewards nothing";
    }
    return std::nullopt;
}

Reason CheckPayTable(const MachineData& machine) {
    for (std::size_t index = 0; index < machine.payTable.size(); ++index) {
        const PayLineData& row = machine.payTable[index];
        if (row.line.size() > machine.reels.size()) {
            return fmt::format("pay table row {} is a pattern of {} reels, longer than the machine's {}", index,
                               row.line.size(), machine.reels.size());
        }
        for (const int id : row.line) {
            // -1 may stand in a pattern without naming a symbol; other negative ids are refused.
            if (id != -1 && !IsSymbol(machine, id)) {
                return fmt::format("pay table row {} names {}", index, Unknown(machine, id));
            }
        }
        if (Reason fault = CheckReward(row.pay, row.freeSpins, row.payMult, row.freeSpinsMult, row.LineEvent)) {
            return fmt::format("pay table row {} {}", index, *fault);
        }
    }
    return std::nullopt;
}

Reason CheckScatters(const MachineData& machine) {
    // The id matters only while the scatter is in use, so a machine without one may hold any
    // number here. The pay rows below are checked either way.
    if (machine.useScatter && !IsSymbol(machine, machine.scatter_id)) {
        return fmt::format("its scatter_id is {}", Unknown(machine, machine.scatter_id));
    }
    for (std::size_t index = 0; index < machine.scatterPayTable.size(); ++index) {
        const ScatterPayData& row = machine.scatterPayTable[index];
        if (row.scattersCount < 1) {
            return fmt::format("scatter pay {} is for {} scatters", index, row.scattersCount);
        }
        if (Reason fault = CheckReward(row.pay, row.freeSpins, row.payMult, row.freeSpinsMult, row.WinEvent)) {
            return fmt::format("scatter pay {} {}", index, *fault);
        }
    }
    return std::nullopt;
}

Reason CheckWild(const MachineData& machine) {
    if (machine.useWild && !IsSymbol(machine, machine.wild_id)) {
        return fmt::format("its wild_id is {}", Unknown(machine, machine.wild_id));
    }
    if (machine.useExpandingWild && !machine.useWild) {
        return "its expanding wild needs useWild";
    }
    return std::nullopt;
}

Reason CheckJackPots(const MachineData& machine) {
    if (machine.jackPots.size() > kMaxJackPots) {
        return fmt::format("it has {} jackpots, more than {}", machine.jackPots.size(), kMaxJackPots);
    }
    const auto cells = static_cast<int>(machine.reels.size()) * machine.rows;
    std::set<std::string> names;
    for (const JackPotData& jackPot : machine.jackPots) {
        if (jackPot.jpName.empty() || !names.insert(jackPot.jpName).second) {
            return fmt::format("a jackpot's name \"{}\" is empty or taken", jackPot.jpName);
        }
        // With -1 the jackpot is tied to no one symbol: the return calculation then lets any
        // symbol that shows symbolsCount times win it.
        if (jackPot.jp_symbol_id != -1 && !IsSymbol(machine, jackPot.jp_symbol_id)) {
            return fmt::format("jackpot {} is won by {}", jackPot.jpName, Unknown(machine, jackPot.jp_symbol_id));
        }
        // A count of 0 would be met by every symbol missing from the window, and one above cells
        // could never be met.
        if (jackPot.symbolsCount < 1 || jackPot.symbolsCount > cells) {
            return fmt::format("jackpot {} needs {} symbols, and the window holds {}", jackPot.jpName,
                               jackPot.symbolsCount, cells);
        }
        if (jackPot.startAmount < 0 || jackPot.incValue < 0 || !IsDefined(jackPot.incType)) {
            return fmt::format("jackpot {} has a negative amount or an unknown increase", jackPot.jpName);
        }
        if (jackPot.startAmount > kMostCoins) {
            return fmt::format("jackpot {} starts at {}, more than the {} coins that a wallet holds", jackPot.jpName,
                               jackPot.startAmount, kMostCoins);
        }
        // Growth is a fixed number of coins a spin, so one multiplication covers the long play;
        // doubles keep that sum from overflowing before it is compared.
        if (const double growth = JackPotGrowth(jackPot);
            static_cast<double>(jackPot.startAmount) + kLongestPlay * growth >= kMostJackPot) {
            return fmt::format(
                "jackpot {} starts at {} and grows by {:.0f} coins a spin, which overflows its 64 bits "
                "in a long play of 2^40 spins",
                jackPot.jpName, jackPot.startAmount, growth);
        }
    }
    return std::nullopt;
}

/// Whether a scatter or a line win of the machine calls the event.
bool Opens(const MachineData& machine, SlotEventCall event) {
    // With useScatter off the scatter rows are ignored, even if they name the event. Line rows
    // count without a condition.
    const bool byScatter = machine.useScatter && std::ranges::any_of(machine.scatterPayTable, [&](const auto& row) {
                               return row.WinEvent == event;
                           });
    return byScatter ||
           std::ranges::any_of(machine.payTable, [&](const PayLineData& row) { return row.LineEvent == event; });
}

Reason CheckBonusPrizes(const MachineData& machine) {
    const BonusPrizeData& prizes = machine.bonusPrizes;
    if (prizes.chestMinHalfBets < 0 || prizes.chestMinHalfBets > prizes.chestMaxHalfBets) {
        return fmt::format("its chests hold from {} to {} halves of a bet", prizes.chestMinHalfBets,
                           prizes.chestMaxHalfBets);
    }
    // A maximum of 0 is refused only when some win opens the chests; a machine that never opens
    // them may leave both bounds at 0.
    if (Opens(machine, SlotEventCall::ShowChestMiniGame) && prizes.chestMaxHalfBets == 0) {
        return "it opens the chests but puts no prize in them";
    }
    // An empty wheel passes here and is refused below only if an event opens it. Any other size
    // must match exactly.
    if (!prizes.wheelSectorBets.empty() && std::ssize(prizes.wheelSectorBets) != kBonusWheelSectors) {
        return fmt::format("its bonus wheel has {} sectors, where the wheel has {}", prizes.wheelSectorBets.size(),
                           kBonusWheelSectors);
    }
    if (std::ranges::any_of(prizes.wheelSectorBets, [](int bets) { return bets < 0; })) {
        return "its bonus wheel has a sector of a negative prize";
    }
    // none_of is true for an empty list, so this catches a wheel without sectors as well as one of
    // zeros. Sectors of 0 are accepted beside at least one that pays.
    if (Opens(machine, SlotEventCall::ShowFortuneWheel) &&
        std::ranges::none_of(prizes.wheelSectorBets, [](int bets) { return bets > 0; })) {
        return "it opens the bonus wheel but gives it no prizes";
    }
    return std::nullopt;
}

Reason CheckRewards(const MachineData& machine) {
    // Scatter pays count as rewards only while useScatter is set; rows left in the table with it
    // off do not make the machine playable.
    const bool scatters = machine.useScatter && !machine.scatterPayTable.empty();
    if (machine.payTable.empty() && !scatters && machine.jackPots.empty()) {
        return "it has no rewards: its pay table, scatter pays and jackpots are empty";
    }
    return std::nullopt;
}

// LargestWin is an upper bound, so a machine can be refused though no combination of its stops
// gives that much. A bound of exactly 2^53 passes.
Reason CheckLargestWin(const MachineData& machine) {
    if (const double most = MachineLoader::LargestWin(machine); most > kMostWin) {
        return fmt::format("one spin of it could win {:.3g} coins or free spins, more than can be counted exactly",
                           most);
    }
    return std::nullopt;
}

Reason CheckBets(const MachineData& machine) {
    if (machine.maxLineBet < 1 || machine.defLineBet < 1 || machine.defLineBet > machine.maxLineBet) {
        return fmt::format("its line bets run from 1 to {} and start at {}", machine.maxLineBet, machine.defLineBet);
    }
    const HoldData& hold = machine.hold;
    const int least =
        std::min({hold.betMultiplier_1, hold.betMultiplier_2, hold.betMultiplier_3, hold.betMultiplier_4});
    if (hold.useHold && (hold.maxHold < 1 || least < 1)) {
        return fmt::format("its hold keeps {} reels with multipliers from {}", hold.maxHold, least);
    }
    // A bet that no wallet holds could never be placed, and everything that pays in bets is reckoned from it.
    const int most =
        std::max({1, hold.betMultiplier_1, hold.betMultiplier_2, hold.betMultiplier_3, hold.betMultiplier_4});
    // Computed in doubles, as two ints times up to 64 lines can pass 64 bits. With 25 lines, a top
    // line bet of 100 and a highest multiplier of 4 it is 10000 coins, or 2500 with the hold off.
    const double largestBet =
        static_cast<double>(machine.maxLineBet) * static_cast<double>(machine.lines.size()) * (hold.useHold ? most : 1);
    if (largestBet > static_cast<double>(kMostCoins)) {
        return fmt::format("its largest bet, of {:.0f} coins, is more than the {} that a wallet holds", largestBet,
                           kMostCoins);
    }
    return std::nullopt;
}

} // namespace

double MachineLoader::LargestWin(const MachineData& machine) {
    // Every line wins the row that gives most, with the largest multiplier of any row, and so does the scatter.
    double pay = 0;
    // Starting from 1 keeps a multiplier of 0, which changes nothing in play, from wiping out the
    // bound.
    double lineMult = 1;
    for (const PayLineData& row : machine.payTable) {
        // Pays and free spins share one maximum, so the result bounds either count, not their sum.
        pay = std::max({pay, static_cast<double>(row.pay), static_cast<double>(row.freeSpins)});
        lineMult = std::max({lineMult, static_cast<double>(row.payMult), static_cast<double>(row.freeSpinsMult)});
    }
    double scatter = 0;
    double scatterMult = 1;
    for (const ScatterPayData& row : machine.scatterPayTable) {
        scatter = std::max({scatter, static_cast<double>(row.pay), static_cast<double>(row.freeSpins)});
        scatterMult = std::max({scatterMult, static_cast<double>(row.payMult), static_cast<double>(row.freeSpinsMult)});
    }
    const auto lines = static_cast<double>(machine.lines.size());
    // Multipliers of winning lines multiply each other, hence the power. With 3 lines, a pay of
    // 10, a line multiplier of 2, a scatter pay of 5 tripled and a top line bet of 10: (3 * 10 +
    // 5) * 2^3 * 3 * 10 = 8400.
    return (lines * pay + scatter) * std::pow(lineMult, lines) * scatterMult * std::max(1, machine.maxLineBet);
}

std::optional<std::string> MachineLoader::FindFault(const MachineData& machine) {
    // Keep this order when adding a check: CheckSymbols and CheckReels come before those that use
    // ids, reels and rows, and CheckLargestWin reckons with amounts already found not negative.
    for (const auto check : {CheckSymbols, CheckReels, CheckLines, CheckPayTable, CheckScatters, CheckWild,
                             CheckJackPots, CheckBonusPrizes, CheckRewards, CheckBets, CheckLargestWin}) {
        if (Reason fault = check(machine)) {
            return fault;
        }
    }
    return std::nullopt;
}

} // namespace palq::slot
