#pragma once

#include <optional>
#include <string>

namespace palq {

struct LevelData;

/// Why a level cannot be played.
struct LevelFault {
    /// The index of the cell at fault, where it is one cell's.
    std::optional<int> Cell;
    std::string Reason;

    /// Such as "cell (3, 4): the cake lacks its part Cake_B".
    std::string ToString() const;
};

/// The first thing in the level that would break or hang a match, if there is one.
std::optional<LevelFault> FindLevelFault(const LevelData& level);

} // namespace palq
