#pragma once

#include <array>
#include <span>

#include "engine/render/DrawList.hpp"

namespace palq {

/// A convex piece of a triangle, left by upright cuts. Clips, masks and repeating sprites are all made by cutting
/// geometry, so that none of them costs a draw call.
class Polygon {
public:
    /// What a cut is measured along.
    enum class Axis { X, Y, U, V };

    explicit Polygon(std::span<const Vertex> outline = {});

    std::span<const Vertex> Corners() const { return {corners.data(), count}; }
    bool IsEmpty() const { return count < 3; }

    /// Removes the part that lies below `limit`, and returns it.
    Polygon CutOffBelow(Axis axis, float limit);
    Polygon CutOffAbove(Axis axis, float limit);
    /// Keeps the part within `area`, and returns the four parts around it, of which any may be empty.
    std::array<Polygon, 4> CutTo(const Rect& area);
    void MoveUv(Vec2 offset);

private:
    /// A triangle gains at most one corner from each of the eight directions of cutting.
    static constexpr std::size_t kMostCorners = 12;

    Polygon CutOff(Axis axis, float limit, float side);
    void Add(const Vertex& corner);

    std::array<Vertex, kMostCorners> corners;
    std::size_t count = 0;
};

} // namespace palq
