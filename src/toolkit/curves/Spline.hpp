#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/SceneObject.hpp"

/// What the toolkit's two families of curve have in common.
namespace palq::toolkit {

/// A line of the picture that a curve draws of itself for an editing tool, in the world.
struct DebugLine {
    Vec3 from{};
    Vec3 to{};
    Color color;
};

using DebugLines = std::vector<DebugLine>;

/// The point at `t` of the uniform Catmull-Rom segment from p1 to p2.
Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3& firstDeriv);

/// Wraps an index that is one or two steps outside a list of `count` points.
int ClampListPos(int pos, int count);

/// The handles with the first and the last doubled, so that the spline reaches both.
std::vector<Vec3> WithEndsDoubled(std::span<const Vec3> handles);

/// Where a distance lies among points: between `indices[1]` and `indices[2]`, with their two neighbours.
struct SplineSegment {
    std::array<std::size_t, 4> indices{};
    float t = 0;
};

/// `distances` holds each point's distance from the first, and is not empty.
SplineSegment FindSegment(std::span<const float> distances, float distance);

/// `count` distances evenly from 0 to `length`; only the end for one or fewer.
std::vector<float> EvenDistances(float length, int count);

/// The unit vector to the left of a direction, in the xy plane; zero for no direction.
inline Vec3 LeftNormal(Vec3 direction) {
    return Normalized(Vec3(-direction.y, direction.x, 0));
}

/// The two edits that every list of handles knows. They throw for an index outside the list.
void InsertMidpointAfter(std::vector<Vec3>& handles, int index);
void RemoveHandle(std::vector<Vec3>& handles, int index);

} // namespace palq::toolkit
