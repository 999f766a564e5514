#pragma once

#include <vector>

#include "scenes/theme/Theme.hpp"

namespace palq {

/// Adds a place for each of a package's six kinds of item to a grid: a picture with a count at its corner.
inline void AddPackagePlaces(ui::Grid& grid, float size, std::vector<Ref<ui::Label>>& counts,
                             std::vector<Ref<ui::Image>>& sprites) {
    using namespace theme;
    constexpr int kPlaces = 6;
    for (int index = 0; index < kPlaces; ++index) {
        SceneObject& place = AddGroup(grid.Object(), "Item");
        sprites.emplace_back(AddIcon(place, "item-hammer", {}, size));
        counts.emplace_back(AddLabel(place, "", OnColor(Hue::Purple, size * 0.42f), Vec2(0.3f, -0.3f) * size));
    }
}

} // namespace palq
