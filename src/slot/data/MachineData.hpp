#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Json.hpp"

namespace palq::slot {

/// How a jackpot grows at every spin: by `incValue` coins, or by `incValue` per cent of its start amount.
PALQ_ENUM(JackPotIncrease, Const, Percent);

/// What a scatter or a line win sets off besides its pay: one of the entry points of the slot events.
PALQ_ENUM(SlotEventCall, None, ShowFortuneWheel, ShowChestMiniGame, AddLevelProgress_50, AddLevelProgress_100);

/// One symbol. Strips and patterns name it by `id`, which is its place in the machine's list.
struct SlotIconData {
    int id = -1;
    std::string iconSprite;
    /// Shown while the reel turns fast; empty for none.
    std::string iconBlur;
    /// A wild may stand in for this symbol on a pay line.
    bool useWildSubstitute = true;

    PALQ_JSON_FIELDS(id, iconSprite, iconBlur, useWildSubstitute)
};

/// One reel: the symbols of its strip in order. A reel that stops at p shows p in its bottom row and the two after it
/// above.
struct SlotReelData {
    std::vector<int> symbOrder;

    PALQ_JSON_FIELDS(symbOrder)
};

/// One pay line: the window row that it reads on each reel, left to right, 0 being the top row. Lines are numbered from
/// 1 in the order of the machine's list, and the player plays the first so many.
struct LineData {
    std::vector<int> rayCasters;

    PALQ_JSON_FIELDS(rayCasters)
};

/// A row of the pay table: a literal pattern of symbol ids per reel, -1 for any symbol, and what it pays.
struct PayLineData {
    std::vector<int> line;
    int pay = 0;
    int freeSpins = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
    SlotEventCall LineEvent = SlotEventCall::None;

    PALQ_JSON_FIELDS(line, pay, freeSpins, payMult, freeSpinsMult, LineEvent)
};

/// What exactly `scattersCount` scatter symbols anywhere in the window pay.
struct ScatterPayData {
    int scattersCount = 3;
    int pay = 0;
    int freeSpins = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
    SlotEventCall WinEvent = SlotEventCall::None;

    PALQ_JSON_FIELDS(scattersCount, pay, freeSpins, payMult, freeSpinsMult, WinEvent)
};

/// A progressive jackpot, won by exactly `symbolsCount` symbols of one id anywhere in the window.
struct JackPotData {
    std::string jpName;
    /// -1: any symbol.
    int jp_symbol_id = -1;
    std::int64_t startAmount = 0;
    JackPotIncrease incType = JackPotIncrease::Const;
    std::int64_t incValue = 1;
    int symbolsCount = 7;

    PALQ_JSON_FIELDS(jpName, jp_symbol_id, startAmount, incType, incValue, symbolsCount)
};

/// The whole coins that a jackpot grows by at every spin, whatever the bet; a percentage of the start amount is
/// truncated.
double JackPotGrowth(const JackPotData& jackPot);

/// Lets the player keep reels still for a higher bet.
struct HoldData {
    bool useHold = false;
    int maxHold = 2;
    int betMultiplier_1 = 2;
    int betMultiplier_2 = 4;
    int betMultiplier_3 = 6;
    int betMultiplier_4 = 8;

    PALQ_JSON_FIELDS(useHold, maxHold, betMultiplier_1, betMultiplier_2, betMultiplier_3, betMultiplier_4)
};

/// The bonus wheel's sectors.
constexpr int kBonusWheelSectors = 8;

/// What the bonuses that a win opens pay, in total bets, so that they are worth the same share of the bets at every
/// stake. A chest holds from `chestMinHalfBets` to `chestMaxHalfBets` halves of a bet, each whole coin between as
/// likely; the wheel stops on each of its sectors alike, clockwise from the top.
struct BonusPrizeData {
    int chestMinHalfBets = 0;
    int chestMaxHalfBets = 0;
    std::vector<int> wheelSectorBets;

    PALQ_JSON_FIELDS(chestMinHalfBets, chestMaxHalfBets, wheelSectorBets)
};

/// The coins of a bonus prize of so many halves of this total bet: whole coins, one at least, and at most the largest
/// int, which a chest and a wheel's sector hold.
int BonusCoins(std::int64_t totalBet, std::int64_t halfBets);

/// Everything that a slot machine pays on: its symbols, reels, lines, pays and the switches of its features. The scene
/// builder gives these to the machine's components; the return calculator reads them alone.
struct MachineData {
    std::string machineID;
    /// Shown on the lobby's card.
    std::string title;
    /// Window rows; the lines' rows count from the top.
    int rows = 3;
    std::vector<SlotIconData> slotIcons;
    std::vector<SlotReelData> reels;
    std::vector<LineData> lines;
    std::vector<PayLineData> payTable;
    std::vector<ScatterPayData> scatterPayTable;
    std::vector<JackPotData> jackPots;
    int scatter_id = 0;
    int wild_id = 0;
    bool useWild = false;
    bool useScatter = false;
    bool useWildInFirstPosition = false;
    /// A reel that shows a wild becomes wholly wild for the win search.
    bool useExpandingWild = false;
    bool useLineBetMultiplier = true;
    bool useLineBetFreeSpinMultiplier = true;
    bool useLineBetProgressMultiplier = true;
    bool autoPlayFreeSpins = true;
    /// Paid spins outside auto mode turn until the player stops them.
    bool manualStop = false;
    /// A long press of the spin button starts the auto spins.
    bool holdToAutoSpin = true;
    int maxLineBet = 20;
    int defLineBet = 1;
    HoldData hold;
    BonusPrizeData bonusPrizes;

    PALQ_JSON_FIELDS(machineID, title, rows, slotIcons, reels, lines, payTable, scatterPayTable, jackPots, scatter_id,
                     wild_id, useWild, useScatter, useWildInFirstPosition, useExpandingWild, useLineBetMultiplier,
                     useLineBetFreeSpinMultiplier, useLineBetProgressMultiplier, autoPlayFreeSpins, manualStop,
                     holdToAutoSpin, maxLineBet, defLineBet, hold, bonusPrizes)
};

/// The symbol ids that a window shows, by reel and then by row from the top.
using SlotWindow = std::vector<std::vector<int>>;

/// What the reels show when they stand at these stops.
SlotWindow WindowAt(const MachineData& machine, const std::vector<int>& stops);

} // namespace palq::slot
