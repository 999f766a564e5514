/*
 * Turns a few control points into a smooth path and moves objects along it at an even speed. Init
 * derives the offset truck points and their length, then Rebuild and Rebuild_Truck sample the two
 * paths into curves. A normalized lookup first turns a share of the length into the path's
 * parameter through a curve, then finds the place or direction there. FollowMotionPath advances
 * such a share on each fixed step, so the curves must be built before it moves.
 */
#include "game/screens/map/MotionPath.hpp"

#include <numeric>

#include "engine/core/Time.hpp"
#include "engine/motion/SmoothPath.hpp"
#include "engine/scene/SceneObject.hpp"

namespace palq {
namespace {

float ShareUpTo(const std::vector<Vec3>& points, int index, float wholeLength) {
    if (index < 0 || index >= std::ssize(points)) {
        throw std::out_of_range("The path has no such point");
    }
    return index == 0 ? 0 : PathLength(std::span(points).first(index + 1)) / wholeLength;
}

} // namespace

Vec3 MotionPath::centerPoint() const {
    return std::accumulate(controlPoints.begin(), controlPoints.end(), Vec3(0)) /
           static_cast<float>(controlPoints.size());
}

float MotionPath::length() const {
    return PathLength(controlPoints);
}

void MotionPath::Init() {
    constexpr float kRightmost = 220;
    constexpr float kAside = 140;
    constexpr float kAbove = 30;
    if (controlPoints.size() < 2) {
        controlPoints = {{0, 0, -5}, {0, 0, 5}};
    }
    truckPoints.clear();
    for (const Vec3& point : controlPoints) {
        // A point at x 250 gets its truck point at 110, and one at 200 gets it at 340; both are
        // raised by 30.
        truckPoints.push_back(point + Vec3(point.x > kRightmost ? -kAside : kAside, kAbove, 0));
    }
    truckpointlength = PathLength(truckPoints);
}

void MotionPath::Rebuild() {
    BuildCurves(controlPoints, length(), uvLUT, xLUT, yLUT, zLUT);
}

// Uses the points and length that Init left, so after a change to controlPoints Init must run
// first.
void MotionPath::Rebuild_Truck() {
    BuildCurves(truckPoints, truckpointlength, uvLUT_Truck, xLUT_Truck, yLUT_Truck, zLUT_Truck);
}

void MotionPath::BuildCurves(const std::vector<Vec3>& points, float pathLength, KeyCurve& uv, KeyCurve& x, KeyCurve& y,
                             KeyCurve& z) {
    constexpr float kSamePointDistance = 1e-5f;
    const auto addDirection = [&](float t, Vec3 move) {
        const Vec3 direction = Normalized(move);
        x.AddKey(t, direction.x);
        y.AddKey(t, direction.y);
        z.AddKey(t, direction.z);
    };
    uv = {{0, 0}, {1, 1}};
    x = y = z = KeyCurve();
    samples = std::max(samples, 2);

    // Three points at 10 samples make 20 steps; the loop adds keys from 0.05 to 0.95, as uv
    // already holds its two ends.
    const int steps = (static_cast<int>(points.size()) - 1) * samples;
    Vec3 previous = points.at(0);
    float travelled = 0;
    for (int step = 1; step < steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const Vec3 point = palq::PointOnPath(points, t);
        travelled += glm::distance(point, previous);
        // A path of no length would divide by zero, so its share is simply t.
        uv.AddKey(pathLength > 0 ? travelled / pathLength : t, t);
        addDirection(t, point - std::exchange(previous, point));
    }

    looping = glm::distance(points.front(), points.back()) < kSamePointDistance;
    // A closed path gets the same direction at both ends, so that a follower does not turn
    // abruptly at the seam.
    if (looping) {
        const Vec3 overSeam = palq::PointOnPath(points, 1) - previous;
        addDirection(0, overSeam);
        addDirection(1, overSeam);
    }
}

Vec3 MotionPath::PointOnPath(float uv) const {
    return Object().LocalToWorld(palq::PointOnPath(controlPoints, uv));
}

Vec3 MotionPath::PointOnNormalizedPathTruck(float uv) const {
    return Object().LocalToWorld(palq::PointOnPath(truckPoints, uvLUT_Truck.Evaluate(uv)));
}

Vec3 MotionPath::NormalOnPath(float uv) const {
    // The zero as fourth component keeps the object's position out of the result, which is a
    // direction; its scale still counts.
    return Vec3(Object().WorldMatrix() * Vec4(xLUT.Evaluate(uv), yLUT.Evaluate(uv), zLUT.Evaluate(uv), 0));
}

float MotionPath::GetNormalizedUV(int index) const {
    return ShareUpTo(controlPoints, index, length());
}

float MotionPath::GetNormalizedUVTruck(int index) const {
    return ShareUpTo(truckPoints, index, truckpointlength);
}

void FollowMotionPath::OnStart() {
    uv = startPosition;
    if (!motionPath) {
        SetEnabled(false);
    }
}

void FollowMotionPath::OnFixedStep() {
    if (HoldsIdleLoop && loop) {
        return;
    }
    uv += speed / motionPath->length() * Time::FixedStep();
    if (loop) {
        // Here -0.1 comes back as 0.9, and 1.2 as 0.2.
        uv = std::fmod(uv < 0 ? uv + 1 : uv, 1.0f);
    } else if (uv > 1) {
        SetEnabled(false);
    }
    const Vec3 heading = motionPath->NormalOnNormalizedPath(uv);
    Object().SetPosition(motionPath->PointOnNormalizedPath(uv));
    Object().SetRotation(LookRotation(speed > 0 ? heading : -heading));
}

} // namespace palq
