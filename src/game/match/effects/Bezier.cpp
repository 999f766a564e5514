/*
 * Evaluates a cubic curve as a polynomial in t, and works its coefficients out again only after a
 * point has moved.
 */
#include "game/match/effects/Bezier.hpp"

namespace palq {
namespace {

bool IsSamePoint(Vec3 one, Vec3 other) {
    constexpr float kLeastSquaredDistance = 1e-10f;
    return glm::dot(one - other, one - other) < kLeastSquaredDistance;
}

} // namespace

Vec3 Bezier::GetPointAtTime(float t) {
    if (!IsSamePoint(p0, b0) || !IsSamePoint(p1, b1) || !IsSamePoint(p2, b2) || !IsSamePoint(p3, b3)) {
        UpdateCoefficients();
    }
    return ((a * t + b) * t + c) * t + p0;
}

void Bezier::UpdateCoefficients() {
    c = 3.0f * p1;
    // With the handles made absolute this is 3 * (P2 - P1) - c, where P1 is p0 + p1 and P2 is p3 +
    // p2.
    b = 3.0f * ((p3 + p2) - (p0 + p1)) - c;
    a = p3 - p0 - c - b;
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
}

} // namespace palq
