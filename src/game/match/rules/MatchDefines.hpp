#pragma once

#include "game/core/level/LevelData.hpp"

namespace palq {

/// The measures of the board. Cell (x, y) has the index x + 9y, with y growing downward.
struct MatchDefines {
    static constexpr int MaxX = kBoardSize;
    static constexpr int MaxY = kBoardSize;
    static constexpr int MaxColor = kColorCount;
    /// World units between the centres of neighbouring cells.
    static constexpr float TileWidth = 0.72f;
    static constexpr float TileHeight = 0.72f;

    static constexpr int CellCount = kCellCount;
    /// The pieces of its colour that a piece needs in line with it to make a match.
    static constexpr int MatchPartners = 2;

    static constexpr int IndexOf(int x, int y) { return x + y * MaxX; }
    static constexpr bool IsOnGrid(int x, int y) { return x >= 0 && x < MaxX && y >= 0 && y < MaxY; }
};

} // namespace palq
