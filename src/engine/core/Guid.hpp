#pragma once

#include <string>

namespace palq {

/// A new identifier such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It follows from the run's seed and the wall clock,
/// and takes nothing from the random source of the game.
std::string NewGuid();

} // namespace palq
