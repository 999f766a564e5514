#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace palq {

struct SpriteRecord;

/// The widths of the edges that keep their size when a sprite is stretched, in layout pixels.
struct Slices {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Slices&) const = default;
};

/// A picture of assets/art, by name. It is as cheap as a pointer, may be empty, and is not rasterised until drawn.
class Sprite {
public:
    Sprite() = default;
    /// Empty for an empty name. An unknown name logs an error and gives an empty sprite too.
    explicit Sprite(std::string_view name);

    /// A picture made by the program, in rows from the bottom. It replaces an earlier one of that name.
    static Sprite FromPixels(std::string_view name, int width, int height, std::span<const Color> pixels);
    static bool Exists(std::string_view name);
    /// Every sprite of assets/art, in the order of its files.
    static std::vector<Sprite> All();

    explicit operator bool() const { return record != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// "" when empty.
    const std::string& Name() const;
    /// In layout pixels; zero when empty.
    Vec2 Size() const;
    Slices Edges() const;
    bool IsSliced() const { return Edges() != Slices{}; }

    /// For the drawing code only; null when empty.
    const SpriteRecord* Record() const { return record; }

private:
    const SpriteRecord* record = nullptr;
};

} // namespace palq
