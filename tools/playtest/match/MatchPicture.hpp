#pragma once

#include <string>

#include "engine/core/Json.hpp"

/// The running match, written down.
namespace palq {

/// Nine rows in about the glyphs of a sketch, for messages. A busy cell is marked with "!".
std::string DrawBoard();

/// Adds `matchState`, `step`, `moves`, `score`, `goals` and `cells`; nothing when no match is running.
void AddMatchState(Json& state);

} // namespace palq
