#pragma once

#include "engine/core/Math.hpp"

namespace palq {

/// A cubic curve whose handles are relative to its ends, and the points of quadratic and cubic curves in general.
class Bezier {
public:
    Bezier() = default;
    Bezier(Vec3 start, Vec3 startHandle, Vec3 endHandle, Vec3 end)
        : p0(start), p1(startHandle), p2(endHandle), p3(end) {}

    Vec3 p0{};
    Vec3 p1{};
    Vec3 p2{};
    Vec3 p3{};

    /// p0 at 0 and p3 at 1.
    Vec3 GetPointAtTime(float t);

    template <class Point>
    static Point Bezier2(Point start, Point control, Point end, float t) {
        const float rest = 1 - t;
        return rest * rest * start + 2 * t * rest * control + t * t * end;
    }

    /// From `s` to `e`, with the absolute control points `st` and `et`.
    template <class Point>
    static Point Bezier3(Point s, Point st, Point et, Point e, float t) {
        return s + t * (3.0f * (st - s) + t * (3.0f * (s + et) - 6.0f * st + t * (3.0f * (st - et) - s + e)));
    }

private:
    void UpdateCoefficients();

    /// The points for which the coefficients were worked out.
    Vec3 b0{};
    Vec3 b1{};
    Vec3 b2{};
    Vec3 b3{};
    Vec3 a{};
    Vec3 b{};
    Vec3 c{};
};

} // namespace palq
