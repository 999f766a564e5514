#pragma once

#include <string_view>
#include <vector>

#include "playtest/sketch/SketchBoard.hpp"

/// The parts of a sketch that say how pieces travel.
namespace palq {

/// Reads a token of the gravity picture: arrows that point the way pieces fall, and "!" for a start of the refill.
std::vector<DROP_DIR> ReadArrows(std::string_view token);

/// Reads the corners of a belt, and lays it. One that comes back to its first cell is a closed loop.
void ReadBelt(SketchWords& words, SketchBoard& board);

} // namespace palq
