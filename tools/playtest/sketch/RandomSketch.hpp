#pragma once

#include <cstdint>
#include <string>

namespace palq {

/// The sketch of a valid level that mixes pieces, layers and flows as no designer would, to shake out faults. The same
/// seed gives the same sketch.
std::string RandomSketch(std::uint64_t seed);

} // namespace palq
