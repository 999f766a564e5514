#pragma once

#include "engine/render/ShelfPacker.hpp"

namespace palq {

/// Lays rectangles, each with a border around it, into a texture of a given width, each as low as it goes and then as
/// far left, on the outline that those before it make. Taken tallest first it leaves little unused.
class SkylinePacker {
public:
    SkylinePacker(int textureWidth, int pictureBorder);

    /// Needs a size that fits the width with its border.
    Placement Place(Pixels size);
    /// How large the texture must be for all that was placed.
    Pixels Extent() const { return extent; }

private:
    /// A stretch of the outline, from `left` on, at `height`.
    struct Step {
        int left;
        int width;
        int height;
    };

    /// The height at which a rectangle of that width lies when it begins at the step.
    int HeightAt(std::size_t first, int roomWidth) const;

    int width;
    int border;
    std::vector<Step> outline;
    Pixels extent{};
};

} // namespace palq
