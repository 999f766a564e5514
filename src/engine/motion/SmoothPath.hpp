#pragma once

#include <span>

#include "engine/core/Math.hpp"

/// The smooth path through a list of points. It closes smoothly when the last point is the first.
namespace palq {

/// `parameter` runs from 0 to 1, and each stretch between two points takes an equal share of it. Throws without points.
Vec3 PointOnPath(std::span<const Vec3> points, float parameter);
float PathLength(std::span<const Vec3> points);

} // namespace palq
