#pragma once

namespace palq {

/// The measures of the board. Cell (x, y) has the index x + 9y, with y growing downward.
struct MatchDefines {
    static constexpr int MaxX = 9;
    static constexpr int MaxY = 9;
    static constexpr int MaxColor = 6;
    /// World units between the centres of neighbouring cells.
    static constexpr float TileWidth = 0.72f;
    static constexpr float TileHeight = 0.72f;

    static constexpr int CellCount = MaxX * MaxY;

    static constexpr int IndexOf(int x, int y) { return x + y * MaxX; }
    static constexpr bool IsOnGrid(int x, int y) { return x >= 0 && x < MaxX && y >= 0 && y < MaxY; }
};

} // namespace palq
