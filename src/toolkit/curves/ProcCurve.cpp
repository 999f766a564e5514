/*
 * Computes points on lines, parabolas and circles from its arguments alone, and keeps no state
 * between calls. Most shapes walk an index through Share to get a fraction of the way, and the
 * circular ones hand the resulting angle to OnCircle. The ArcPoints that takes directions only
 * works out angles and leaves the points to the other one.
 */
#include "toolkit/curves/ProcCurve.hpp"

#include "engine/core/Log.hpp"
#include "toolkit/tween/MathVt.hpp"

namespace palq::toolkit {
namespace {

Vec3 OnCircle(Vec3 center, float radius, float degrees) {
    return center + radius * Vec3(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0);
}

float Share(int part, int whole) {
    // Both are converted first, since whole-number division would give 0 for each part below the
    // whole; `whole` must not be 0.
    return static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

std::vector<Vec3> ProcCurve::SimpleCurve2D(Vec3 start, Vec3 end, int pointsCount, float h) {
    const Vec3 chord = end - start;
    // This is perpendicular to the chord, and its y has the sign of `h` whichever way the chord
    // runs. A vertical chord gets no offset, as the slope would divide by zero. From (0, 0) to (4,
    // 0) with five points and an `h` of 1, the middle three are (1, 1), (2, 1) and (3, 1).
    const Vec3 offset = chord.x == 0 ? Vec3{} : std::abs(h) * Normalized(Vec3(-chord.y / chord.x * h, h, 0));
    std::vector<Vec3> points(std::max(pointsCount, 0), end);
    for (int index = 0; index < pointsCount - 1; ++index) {
        points[index] = index == 0 ? start : start + chord * Share(index, pointsCount - 1) + offset;
    }
    return points;
}

std::vector<Vec2> ProcCurve::ArcCurve2D(Vec2 start, Vec2 end, int sidePointsNumber, float h) {
    const Vec2 halfChord = (end - start) / 2.0f;
    const Vec2 normal = Normalized(Perpendicular(end - start, false));
    const int side = std::max(sidePointsNumber, 1);
    std::vector<Vec2> points{start};
    // Runs over the inner points only, so the result has 2 * side + 1 points. For a chord from (0,
    // 0) to (4, 0), two per side and an `h` of 1, they are (1, -0.75), (2, -1) and (3, -0.75).
    for (int step = 1 - side; step < side; ++step) {
        const float along = Share(step, side);
        points.push_back(start + halfChord * (1 + along) + normal * (h - h * along * along));
    }
    points.push_back(end);
    return points;
}

std::vector<Vec3> ProcCurve::CirclePointsAroundZ(Vec3 start, Vec3 center, float degAngle, int pointsCount) {
    const float startAngle = MathVt::GetFullAngleOX(start - center);
    std::vector<Vec3> points(std::max(pointsCount, 0), start);
    for (int index = 1; index < pointsCount; ++index) {
        points[index] =
            OnCircle(center, glm::distance(start, center), startAngle + degAngle * Share(index, pointsCount));
    }
    return points;
}

std::array<Vec2, 2> ProcCurve::GetTangenteToCircleFromOuterPoint(Vec2 center, float circleRadius, Vec2 point) {
    const float distance = glm::distance(center, point);
    if (circleRadius > distance || distance == 0) {
        Log::Debug("No tangents, point inside circle");
        return {center, center};
    }
    // The chord between the touching points crosses the line to `point` at this distance from the
    // centre. A radius of 3 and a point 5 away give 1.8 along and 2.4 across. For a point on the
    // circle rounding could push the root's argument below zero, hence the max.
    const float along = circleRadius * circleRadius / distance;
    const float across = std::sqrt(std::max(0.0f, circleRadius * circleRadius - along * along));
    const Vec2 foot = center + (point - center) / distance * along;
    const Vec2 side = across * Normalized(Perpendicular(point - center, true));
    return {foot + side, foot - side};
}

std::vector<Vec3> ProcCurve::ArcPoints(Vec3 center, float circleRadius, float startAngle, float endAngle,
                                       int pointsCount) {
    if (startAngle == endAngle || pointsCount < 2) {
        return {OnCircle({}, circleRadius, startAngle)};
    }
    std::vector<Vec3> points;
    points.reserve(pointsCount);
    for (int index = 0; index < pointsCount; ++index) {
        points.push_back(OnCircle(center, circleRadius, Lerp(startAngle, endAngle, Share(index, pointsCount - 1))));
    }
    return points;
}

std::vector<Vec3> ProcCurve::ArcPoints(Vec3 center, float circleRadius, Vec2 startDir, Vec2 endDir, int pointsCount) {
    constexpr float kSameDirection = 1e-5f;
    const float startAngle = MathVt::GetFullAngleOX(startDir);
    Log::Debug("startAngle{}", startAngle);
    float endAngle = startAngle;
    // Otherwise endAngle stays exactly equal to startAngle, which the other ArcPoints takes as the
    // sign to return a single point.
    if (pointsCount >= 2 && glm::distance(startDir, endDir) >= kSameDirection) {
        endAngle = MathVt::GetFullAngleOX(endDir);
        Log::Debug("endAngle{}", endAngle);
    }
    return ArcPoints(center, circleRadius, startAngle, endAngle, pointsCount);
}

} // namespace palq::toolkit
