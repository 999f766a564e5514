/*
 * Supplies the arithmetic shared by CatmullRommCurve and CRCurve. WithEndsDoubled prepares the
 * handles, FindSegment turns a distance into four indices and a fraction, and
 * GetCatmullRomPosition blends the points at those indices. The functions keep no state, so the
 * caller must pass distances that match its points.
 */
#include "toolkit/curves/Spline.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.hpp"

namespace palq::toolkit {

Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    Vec3 unused{};
    return GetCatmullRomPosition(t, p0, p1, p2, p3, unused);
}

Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3& firstDeriv) {
    const Vec3 a = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 b = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    // The derivative is by `t`, not by distance: half of p2 - p0 at the start of the segment and
    // half of p3 - p1 at its end.
    firstDeriv = 0.5f * (p2 - p0 + 2.0f * a * t + 3.0f * b * t * t);
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + a * t * t + b * t * t * t);
}

int ClampListPos(int pos, int count) {
    if (pos < 0) {
        return count - 1;
    }
    // With a count of 5, position 5 becomes 0 and 6 becomes 1.
    return pos < count ? pos : std::min(pos - count, 1);
}

std::vector<Vec3> WithEndsDoubled(std::span<const Vec3> handles) {
    if (handles.empty()) {
        return {};
    }
    std::vector<Vec3> points{handles.front()};
    points.insert(points.end(), handles.begin(), handles.end());
    points.push_back(handles.back());
    return points;
}

SplineSegment FindSegment(std::span<const float> distances, float distance) {
    const std::size_t count = distances.size();
    // Leaving the last entry out of the search keeps `next` inside the list. For {0, 0, 3, 7, 7},
    // a distance of 5 lies between indices 2 and 3 with a `t` of 0.5. A distance of 7 gives
    // indices 3 and 4, which have no length between them, so `t` is 0 and the result is point 3.
    const std::size_t next = std::ranges::upper_bound(distances.first(count - 1), distance) - distances.begin();
    const std::size_t previous = (next + count - 1) % count;
    const float length = distances[next] - distances[previous];
    return {{(previous + count - 1) % count, previous, next, (next + 1) % count},
            length == 0 ? 0 : Clamp01((distance - distances[previous]) / length)};
}

std::vector<float> EvenDistances(float length, int count) {
    std::vector<float> distances;
    distances.reserve(static_cast<std::size_t>(std::max(count, 1)));
    for (int index = 0; index < count - 1; ++index) {
        distances.push_back(length / static_cast<float>(count - 1) * static_cast<float>(index));
    }
    // Added as it is and not computed, because CRCurve::GetPosition recognises the end by exact
    // equality.
    distances.push_back(length);
    return distances;
}

void InsertMidpointAfter(std::vector<Vec3>& handles, int index) {
    Log::Debug("Add point: {}", index);
    const Vec3 midpoint = (handles.at(index) + handles.at(index + 1)) / 2.0f;
    handles.insert(handles.begin() + index + 1, midpoint);
}

void RemoveHandle(std::vector<Vec3>& handles, int index) {
    Log::Debug("Remove point: {}", index);
    // The check is needed because erase, unlike at, does not test its position.
    if (index < 0 || index >= std::ssize(handles)) {
        throw std::out_of_range(fmt::format("There is no handle {}", index));
    }
    handles.erase(handles.begin() + index);
}

} // namespace palq::toolkit
