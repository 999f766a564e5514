#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "game/core/level/LevelCheck.hpp"
#include "game/core/level/LevelData.hpp"

// The parts of FindLevelFault, each over one side of a level.
namespace palq::level_check {

using Reason = std::optional<std::string>;
/// A column and a row, or a step or a size in cells.
using Place = glm::ivec2;

inline Place PlaceOf(int cell) {
    return {cell % kBoardSize, cell / kBoardSize};
}

inline bool IsOnBoard(Place place) {
    return place.x >= 0 && place.x < kBoardSize && place.y >= 0 && place.y < kBoardSize;
}

inline int IndexOf(Place place) {
    return place.x + (kBoardSize * place.y);
}

/// Null off the board, and where the cell has no such layer.
const PanelData* LayerAt(const LevelData& level, Place place, PanelType type);
bool HasLayer(const LevelData& level, PanelType type);
bool HasPiece(const LevelData& level, ItemType type);
/// A creator of special pieces; the empty creator is none, since it only lets the refill in.
bool IsCreator(PanelType kind);
/// The columns in which the refill makes new pieces, at a cell at the top of a fall.
LevelData::SpawnLine SpawnColumns(const LevelData& level);

/// The numbers that are not a cell's: moves, scores, odds, pacing.
Reason CheckNumbers(const LevelData& level, Vetting vetting);
/// A layer's strength.
Reason CheckStrength(const PanelData& layer);
/// Every conveyor belt is a chain of cells that hand their pieces on, one to the next.
Reason CheckBelt(const LevelData& level, int cell);

/// With Vetting::Level, there is room to match, and something refills the board.
Reason CheckFloor(const LevelData& level, Vetting vetting);
/// Each goal is counted, and with Vetting::Level the board can meet it.
Reason CheckGoals(const LevelData& level, Vetting vetting);

} // namespace palq::level_check
