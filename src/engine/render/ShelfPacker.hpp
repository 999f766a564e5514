#pragma once

#include "engine/render/Bitmap.hpp"

namespace palq {

/// Where a picture lies in its texture, without its border.
struct Placement {
    Pixels corner{};
    Pixels size{};
};

/// Lays rectangles side by side in rows, each with a border around it, from the top of a texture downwards.
class ShelfPacker {
public:
    ShelfPacker(int textureWidth, int pictureBorder) : width(textureWidth), border(pictureBorder) {}

    Placement Place(Pixels size);
    /// How large the texture must be for all that was placed.
    Pixels Extent() const { return extent; }

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    int width;
    int border;
    std::vector<Shelf> shelves;
    Pixels extent{};
};

} // namespace palq
