/*
 * Supplies one small valid machine, both as JSON text and as loaded data. Tests of the loader
 * change a member of the text before reading it, while other tests take the loaded machine and
 * alter its fields.
 */
#pragma once

#include <string>

#include "slot/data/MachineLoader.hpp"

namespace palq::slot {

/// A small machine of three reels by three rows: symbols 0 to 2 pay, 3 is the wild and 4 the scatter.
inline std::string FixtureJson() {
    // The strips differ in length, 6, 7 and 8 symbols, which gives 336 combinations and exposes a
    // mix-up of reels. Members left out take the loader's defaults. The rules hang together: three
    // scatters open the chests, so the chests need prizes, and each symbol's id equals its place
    // in the list.
    return R"({
        "machineID": "Fixture",
        "rows": 3,
        "slotIcons": [
            {"id": 0, "iconSprite": "a"}, {"id": 1, "iconSprite": "b"}, {"id": 2, "iconSprite": "c"},
            {"id": 3, "iconSprite": "wild"}, {"id": 4, "iconSprite": "scatter", "useWildSubstitute": false}
        ],
        "reels": [
            {"symbOrder": [0, 1, 2, 4, 0, 1]},
            {"symbOrder": [3, 0, 1, 2, 0, 4, 1]},
            {"symbOrder": [0, 2, 1, 4, 3, 0, 2, 1]}
        ],
        "lines": [{"rayCasters": [1, 1, 1]}, {"rayCasters": [0, 0, 0]}, {"rayCasters": [2, 1, 0]}],
        "payTable": [
            {"line": [0, 0, 0], "pay": 5},
            {"line": [1, 1, 1], "pay": 10, "payMult": 2},
            {"line": [2, 2], "pay": 1, "freeSpins": 1},
            {"line": [0, 0], "pay": 2}
        ],
        "scatterPayTable": [
            {"scattersCount": 2, "pay": 3, "freeSpins": 2},
            {"scattersCount": 3, "pay": 20, "payMult": 3, "WinEvent": "ShowChestMiniGame"}
        ],
        "jackPots": [{"jpName": "Mini", "jp_symbol_id": 0, "startAmount": 100, "incValue": 2, "symbolsCount": 4}],
        "scatter_id": 4,
        "wild_id": 3,
        "useWild": true,
        "useScatter": true,
        "useExpandingWild": true,
        "useLineBetFreeSpinMultiplier": false,
        "hold": {"useHold": true},
        "bonusPrizes": {"chestMinHalfBets": 1, "chestMaxHalfBets": 4}
    })";
}

// Reads the text anew on each call and returns the machine by value, so a test can alter its own
// without affecting others.
inline MachineData Fixture() {
    return MachineLoader::Read(FixtureJson(), "fixture");
}

} // namespace palq::slot
