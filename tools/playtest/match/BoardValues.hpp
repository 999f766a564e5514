#pragma once

#include <array>

#include "game/core/level/LevelData.hpp"
#include "game/match/board/Board.hpp"

namespace palq {

/// What bursting each cell of the resting board would be worth to a player who minds the goals. The unit is about one
/// step of a goal.
class BoardValues {
public:
    BoardValues();

    /// Whether a goal of that kind is still open.
    static bool Wants(MissionKind kind);

    static float OfPiece(const Board& board);
    /// Of its piece, its top layer and its place.
    float OfBurst(int index) const { return burst.at(index); }
    /// Of a burst next to the cell, by a piece of that colour.
    static float OfSideHit(const Board& board, ColorType color);
    /// Of carrying a cell's piece to another cell, which matters for those that have somewhere to go.
    float OfMoving(const Board& from, const Board& to) const;

private:
    using Map = std::array<float, kCellCount>;

    static float OfTopLayer(const Board& board);
    void FindWaysToArrivals();
    void ValueCellsUnder(const Board& board, float value);
    void ValueCellsNearTargets();

    Map burst{};
    /// How far food has to go from each cell, where a step across the flow counts for several along it.
    Map foodDistance{};
};

} // namespace palq
