#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/Math.hpp"

namespace palq::toolkit {

/// Makes the points of simple shapes. Angles are in degrees, counter-clockwise from the x axis.
struct ProcCurve {
    /// The start, a straight run beside the chord at distance `h`, and the end.
    static std::vector<Vec3> SimpleCurve2D(Vec3 start, Vec3 end, int pointsCount, float h);
    /// A parabola over the chord that is `h` high, to its right, in the middle.
    static std::vector<Vec2> ArcCurve2D(Vec2 start, Vec2 end, int sidePointsNumber, float h);
    static Vec2 Perpendicular(Vec2 v, bool left) { return left ? Vec2(-v.y, v.x) : Vec2(v.y, -v.x); }
    /// Stops one step short of the whole angle, so that a full turn does not repeat its start.
    static std::vector<Vec3> CirclePointsAroundZ(Vec3 start, Vec3 center, float degAngle, int pointsCount);
    /// Where the two tangents touch the circle; its centre twice for a point inside it.
    static std::array<Vec2, 2> GetTangenteToCircleFromOuterPoint(Vec2 center, float circleRadius, Vec2 point);
    /// An arc without length, or of fewer than two points, is one point on the circle about the origin.
    static std::vector<Vec3> ArcPoints(Vec3 center, float circleRadius, float startAngle, float endAngle,
                                       int pointsCount);
    static std::vector<Vec3> ArcPoints(Vec3 center, float circleRadius, Vec2 startDir, Vec2 endDir, int pointsCount);

    /// Bytes that make no whole value are left out.
    template <class T>
        requires std::is_trivially_copyable_v<T>
    static std::vector<T> FromByteArray(std::span<const std::byte> bytes) {
        std::vector<T> values(bytes.size() / sizeof(T));
        if (!values.empty()) {
            std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
        }
        return values;
    }

    template <class T>
        requires std::is_trivially_copyable_v<T>
    static std::vector<std::byte> ToByteArray(const std::vector<T>& values) {
        const auto bytes = std::as_bytes(std::span(values));
        return {bytes.begin(), bytes.end()};
    }
};

} // namespace palq::toolkit
