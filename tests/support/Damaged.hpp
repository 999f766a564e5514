#pragma once

#include <stdexcept>
#include <vector>

#include "engine/render/Damage.hpp"
#include "engine/render/DrawList.hpp"

namespace palq {

/// The bounds of the triangles that one of two lists draws and the other does not, in screen coordinates.
inline std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after) {
    std::vector<Rect> areas;
    for (const ChangedArea& changed : ListComparer().Compare(before, after).areas) {
        areas.push_back(changed.area);
    }
    return areas;
}

/// The damage of one tile of a window's grid, by its place from the upper left. Throws for a place off the grid.
inline Damage OneTile(Pixels window, Pixels tile) {
    const Damage damage =
        Damage::Where(window, [&](const PixelArea& area) { return area.corner == tile * Damage::kTileSide; });
    if (damage.IsEmpty()) {
        throw std::out_of_range(
            fmt::format("There is no tile {}, {} in a window of {}x{}", tile.x, tile.y, window.x, window.y));
    }
    return damage;
}

} // namespace palq
