#pragma once

#include <cmath>
#include <concepts>

#include "engine/core/Math.hpp"

namespace palq::toolkit {

struct MathVt {
    /// Degrees counter-clockwise from the x axis, from 0 up to 360; 0 for a vector without a direction.
    static float GetFullAngleOX(Vec2 v) {
        constexpr float kShortestSquared = 1e-15f;
        const float degrees = glm::dot(v, v) < kShortestSquared ? 0 : glm::degrees(std::atan2(v.y, v.x));
        return degrees < 0 ? degrees + 360 : std::abs(degrees);
    }

    /// Stays between `a` and `b`. Whole numbers round halves to even, and reach `b` exactly.
    template <std::integral Integer>
    static Integer Lerp(Integer a, Integer b, float t) {
        return t >= 1 ? b : a + static_cast<Integer>(std::llrint(static_cast<float>(b - a) * Clamp01(t)));
    }

    template <std::floating_point Real>
    static Real Lerp(Real a, Real b, float t) {
        return a + (b - a) * Clamp01(t);
    }
};

} // namespace palq::toolkit
