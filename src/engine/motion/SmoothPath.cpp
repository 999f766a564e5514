/*
 * Evaluates a Catmull-Rom spline that passes through the given points, and measures it by adding
 * up short chords. Each stretch needs a neighbour on either side, which ControlPoint makes up
 * beyond the ends.
 */
#include "engine/motion/SmoothPath.hpp"

#include <stdexcept>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace palq {
namespace {

/// One step beyond either end, a closed path goes round and an open one straight on.
Vec3 ControlPoint(std::span<const Vec3> points, int index) {
    const int last = static_cast<int>(points.size()) - 1;
    const bool closed = points.front() == points.back();
    if (index < 0) {
        // A closed path holds its first point twice, so the neighbour across the seam is one
        // further in; taking the end itself would repeat the seam point.
        return closed ? points[last - 1] : 2.0f * points[0] - points[1];
    }
    if (index > last) {
        return closed ? points[1] : 2.0f * points[last] - points[last - 1];
    }
    return points[index];
}

} // namespace

Vec3 PointOnPath(std::span<const Vec3> points, float parameter) {
    if (points.empty()) {
        throw std::out_of_range("A path needs points");
    }
    const int stretches = static_cast<int>(points.size()) - 1;
    if (stretches == 0) {
        return points.front();
    }
    const float place = Clamp01(parameter) * static_cast<float>(stretches);
    // With 5 points, 0.6 becomes place 2.4: stretch 2, 0.4 of the way along. The clamp keeps
    // parameter 1 in the last stretch, at its end.
    const int index = std::clamp(FloorToInt(place), 0, stretches - 1);
    return glm::catmullRom(ControlPoint(points, index - 1), points[index], points[index + 1],
                           ControlPoint(points, index + 2), place - static_cast<float>(index));
}

float PathLength(std::span<const Vec3> points) {
    constexpr int kStepsPerPoint = 20;
    // Without points there are no steps, so the result is 0 and PointOnPath, which would throw, is
    // not called.
    const int steps = static_cast<int>(points.size()) * kStepsPerPoint;
    const auto pointAt = [&](int step) {
        return PointOnPath(points, static_cast<float>(step) / static_cast<float>(steps));
    };
    float length = 0;
    for (int step = 0; step < steps; ++step) {
        length += glm::distance(pointAt(step), pointAt(step + 1));
    }
    return length;
}

} // namespace palq
