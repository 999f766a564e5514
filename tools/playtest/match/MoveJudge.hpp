#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "playtest/match/BoardValues.hpp"
#include "playtest/match/MatchDriver.hpp"

namespace palq {

struct BotMove {
    Cell from{};
    Cell to{};
    float value = 0;
};

/// Sees the moves of the resting board and what each does at once. Like a person, it does not foresee cascades.
class MoveJudge {
public:
    MoveJudge();

    /// Every swap that the game would accept.
    std::vector<BotMove> Swaps();
    /// The best jump of a full jelly fox, if there is such a fox.
    std::optional<BotMove> FoxJump() const;

private:
    using Area = std::bitset<kCellCount>;

    struct Piece {
        ItemType type = ItemType::None;
        ColorType color = ColorType::None;
        bool matches = false;
    };

    /// The cells that match with one, and the special piece that they would make.
    struct Shape {
        Area cells;
        ItemType special = ItemType::None;
    };

    std::optional<float> OfSwap(const Board& a, const Board& b);
    float OfMatch(const Board& board, const Shape& shape) const;
    float OfMaking(ItemType special, const Board& board) const;
    float OfCombination(Piece a, Piece b, Cell cell) const;
    float OfBurst(Area area, bool spreadsJam, Area spent = {}) const;

    bool HasColor(Cell cell, ColorType color) const;
    Shape ShapeAt(Cell cell) const;
    Area BlastOf(ItemType special, Cell cell) const;
    Area CellsOf(ColorType color) const;

    BoardValues values;
    std::array<Piece, kCellCount> pieces;
    /// Where a butterfly can be expected to fly.
    Cell bestTarget{};
};

} // namespace palq
