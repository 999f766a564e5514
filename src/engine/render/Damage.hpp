#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.hpp"

namespace palq {

class DrawList;

/// A rectangle of whole pixels of a window, from its upper left corner.
struct PixelArea {
    Pixels corner{};
    Pixels size{};

    /// From the first pixel to the one past the last, or nothing when that holds none.
    static std::optional<PixelArea> Between(Pixels first, Pixels end) {
        if (glm::any(glm::lessThanEqual(end, first))) {
            return std::nullopt;
        }
        return PixelArea{first, end - first};
    }
    /// The pixels that both hold, or nothing when they share none.
    std::optional<PixelArea> Intersection(const PixelArea& other) const {
        return Between(glm::max(corner, other.corner), glm::min(corner + size, other.corner + other.size));
    }
    bool operator==(const PixelArea&) const = default;
};

/// The parts of a window that must be painted again, kept on a grid of small square tiles. Each is of one window's
/// size, and two are combined only when they are of the same.
class Damage {
public:
    static constexpr int kTileSide = 8;

    /// None, in a window of that size.
    explicit Damage(Pixels windowSize);
    /// The tiles of which `holds(const PixelArea& tile)` is true, each given as its pixels within the window.
    template <class Holds>
    static Damage Where(Pixels windowSize, const Holds& holds);

    /// A rectangle in the window's pixels, which may reach beyond it.
    void Add(const Rect& windowArea);
    void AddWhole();
    /// These three throw when the other is of another window's size.
    void Add(const Damage& other);
    /// Keeps only the tiles that the other has too, or those that it has not.
    Damage Overlap(const Damage& other) const;
    Damage Without(const Damage& other) const;

    bool IsEmpty() const { return !whole && damagedTiles == 0; }
    bool IsWhole() const { return whole; }
    Pixels WindowSize() const { return window; }
    /// Of the window's pixels, the share that lies in a damaged tile.
    float Share() const;
    /// At most that many rectangles, which cover every damaged tile and lie within the window. They do not overlap.
    std::vector<PixelArea> Areas(std::size_t most) const;

private:
    /// One tile that lies on the grid.
    void Mark(int x, int y);
    void ExpectSameWindow(const Damage& other) const;

    Pixels window;
    Pixels grid;
    /// The tiles in rows from the top, each row in whole words with a bit for each tile from the left. The bits past
    /// the end of a row are clear.
    std::size_t rowWords = 0;
    std::vector<std::uint64_t> words;
    std::size_t damagedTiles = 0;
    bool whole = false;
    /// The first and the last tile of the rectangle added last, whose tiles all stay damaged: the two triangles of a
    /// quad often add the same.
    std::pair<Pixels, Pixels> lastAdded{Pixels(0), Pixels(-1)};
};

template <class Holds>
Damage Damage::Where(Pixels windowSize, const Holds& holds) {
    Damage damage(windowSize);
    for (int y = 0; y < damage.grid.y; ++y) {
        for (int x = 0; x < damage.grid.x; ++x) {
            const Pixels corner{x * kTileSide, y * kTileSide};
            if (holds(PixelArea{corner, glm::min(corner + kTileSide, damage.window) - corner})) {
                damage.Mark(x, y);
            }
        }
    }
    return damage;
}

/// The bounds of a triangle that one of two lists draws and the other does not, in screen coordinates.
struct ChangedArea {
    Rect area;
    /// The place of its run in its list.
    std::size_t run = 0;
    /// Of the earlier list.
    bool before = false;
};

/// How a list differs from the one before it.
struct ListChanges {
    /// Where the two may look different: the triangles of each that the other does not draw in the same order.
    /// Everywhere else the same triangles cover each pixel, one over the other in the same order, so that it looks the
    /// same, as long as the pictures' textures have not changed.
    std::vector<ChangedArea> areas;
    /// For each run of the later list, its place in the earlier one, when it is there unchanged.
    std::vector<std::optional<std::size_t>> runsBefore;
};

/// How a cache painted with the first runs of a list serves a later list.
struct CacheFit {
    /// Where the later list's start looks other than the cache, in screen coordinates.
    std::vector<Rect> holes;
    /// The runs at the start of the later list that the cache stands for outside its holes; the rest are painted over
    /// it. Nothing when the lists are too far apart to say.
    std::optional<std::size_t> runs;
};

/// Compares a list with an earlier one, and keeps the memory that it works in for the next lists.
class ListComparer {
public:
    ListComparer();
    ListComparer(ListComparer&&) noexcept;
    ListComparer& operator=(ListComparer&&) noexcept;
    ~ListComparer();

    ListChanges Compare(const DrawList& before, const DrawList& after);
    /// How a cache painted with that many runs at the start of `cached` serves the later list.
    CacheFit Fit(const DrawList& cached, std::size_t cachedRuns, const DrawList& later);

    /// What it works in, made in its source.
    struct Memory;

private:
    std::unique_ptr<Memory> memory;
};

} // namespace palq
