#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"

using cairo_t = struct _cairo; // NOLINT(bugprone-reserved-identifier)

namespace palq {

/// A position or size in whole pixels; y points down.
using Pixels = glm::ivec2;

/// The farthest from the origin that a coordinate is taken to lie once it is whole pixels: far beyond any window, with
/// room to add the size of one to it either way.
constexpr int kFarthestPixel = 1 << 24;

/// Coordinates as whole pixels, each rounded that way and kept within kFarthestPixel of the origin, whatever its size.
/// One that is not a number goes as far as its rounding does, so that a bound made of it takes in everything.
Pixels ToPixels(Vec2 coordinates, Rounding rounding);

/// An image in memory: premultiplied 0xAARRGGBB, in rows from the top.
struct Bitmap {
    Bitmap() = default;
    /// Transparent.
    explicit Bitmap(Pixels bitmapSize);

    /// Nothing when the file is missing or damaged.
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    void Draw(const std::function<void(cairo_t*)>& draw);
    /// Copies `source` to a place, and repeats its edge pixels `border` times around it, so that filtering neither
    /// reads a neighbour nor opens a seam between tiles.
    void Paste(const Bitmap& source, Pixels place, int border) { Paste(source, place, Pixels(border), Pixels(border)); }
    /// The same with a border of its own before it (left and top) and after it (right and bottom).
    void Paste(const Bitmap& source, Pixels place, Pixels before, Pixels after);
    Bitmap Halved() const;
    /// Each pass averages every pixel with its neighbours.
    Bitmap Blurred(int passes) const;

    Pixels size{};
    std::vector<std::uint32_t> pixels;
};

} // namespace palq
