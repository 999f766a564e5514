#pragma once

#include <vector>

#include "engine/render/Bitmap.hpp"

namespace palq {

class DrawList;

/// A rectangle of whole pixels of a window, from its upper left corner.
struct PixelArea {
    Pixels corner{};
    Pixels size{};

    bool operator==(const PixelArea&) const = default;
};

/// The parts of a window that must be painted again, kept on a grid of small square tiles.
class Damage {
public:
    static constexpr int kTileSide = 8;

    Damage() = default;
    explicit Damage(Pixels windowSize);

    /// A rectangle in the window's pixels, which may reach beyond it.
    void Add(const Rect& windowArea);
    void AddWhole();
    void Add(const Damage& other);

    bool IsEmpty() const {
        return !whole && std::ranges::none_of(tiles, [](bool tile) { return tile; });
    }
    bool IsWhole() const { return whole; }
    Pixels WindowSize() const { return window; }
    /// Of the window's pixels, the share that lies in a damaged tile.
    float Share() const;
    /// At most that many rectangles, which cover every damaged tile and lie within the window. They do not overlap.
    std::vector<PixelArea> Areas(std::size_t most) const;

private:
    Pixels window{};
    Pixels grid{};
    std::vector<bool> tiles;
    bool whole = false;
};

/// Where two lists may look different, in screen coordinates: the bounds of the triangles of each that the other does
/// not draw in the same order. Everywhere else the same triangles cover each pixel, one over the other in the same
/// order, so that it looks the same, as long as the pictures' textures have not changed.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after);

} // namespace palq
