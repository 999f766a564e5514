/*
 * Keeps a list of editable handles and, beside it, the distances that positions are looked up by.
 * CRCurve derives its control points and distances from the handles, and so rebuilds both after
 * each edit that goes through. If the base edit throws, the rebuild is skipped and the old values
 * still fit the unchanged handles. MultiLine measures its handles directly and leaves the control
 * points empty.
 */
#include "toolkit/curves/VCurve.hpp"

#include "engine/core/Log.hpp"

namespace palq::toolkit {

void VCurve::RemovePoint(int index) {
    RemoveHandle(handlesPositions, index);
}

void VCurve::AddPoint(int index) {
    InsertMidpointAfter(handlesPositions, index);
}

void VCurve::ChangePoint(int index, Vec3 position) {
    handlesPositions.at(index) = position;
}

void VCurve::AddPoint(Vec3 position) {
    handlesPositions.push_back(position);
}

DebugLines VCurve::Display(const SceneObject& /*transform*/) const {
    Log::Debug("base display");
    return {};
}

void VCurve::CacheDistances(const std::vector<Vec3>& points) {
    distances.assign(points.size(), 0);
    for (std::size_t index = 1; index < points.size(); ++index) {
        // A running sum of straight lengths: handles at 0, 3 and 7 on one axis, doubled at the
        // ends, give {0, 0, 3, 7, 7}.
        distances[index] = distances[index - 1] + glm::distance(points[index - 1], points[index]);
    }
}

CRCurve::CRCurve(std::vector<Vec3> handles) : VCurve(std::move(handles)) {
    CreateControlPositons();
}

void CRCurve::RemovePoint(int index) {
    constexpr int kFewestHandles = 3;
    // The count is tested before the index, so with three handles or fewer even an index outside
    // the list is ignored and does not throw.
    if (HandlesCount() > kFewestHandles) {
        VCurve::RemovePoint(index);
        CreateControlPositons();
    }
}

void CRCurve::AddPoint(int index) {
    VCurve::AddPoint(index);
    CreateControlPositons();
}

void CRCurve::ChangePoint(int index, Vec3 position) {
    VCurve::ChangePoint(index, position);
    CreateControlPositons();
}

void CRCurve::AddPoint(Vec3 position) {
    VCurve::AddPoint(position);
    CreateControlPositons();
}

Vec3 CRCurve::GetPosition(float distance) const {
    if (controlPositions.empty()) {
        return {};
    }
    const float length = Length();
    // The exact length is let through, or it would wrap to 0 and a move would finish back at the
    // start. With a length of 7, a distance of 9 becomes 2 and -2 becomes 5. The clamp catches
    // rounding just outside the range.
    if (distance != length) {
        distance = length == 0 ? 0 : std::clamp(distance - length * std::floor(distance / length), 0.0f, length);
    }
    const auto [at, t] = FindSegment(distances, distance);
    const std::vector<Vec3>& points = controlPositions;
    return GetCatmullRomPosition(t, points[at[0]], points[at[1]], points[at[2]], points[at[3]]);
}

std::vector<Vec3> CRCurve::GetPositions(int count) const {
    std::vector<Vec3> positions;
    for (const float distance : EvenDistances(Length(), count)) {
        positions.push_back(GetPosition(distance));
    }
    return positions;
}

DebugLines CRCurve::Display(const SceneObject& transform) const {
    constexpr int kLinesPerSegment = 5;
    const std::vector<Vec3>& points = controlPositions;
    DebugLines lines;
    // The first and last control points serve as neighbours only, so four handles give three
    // segments and 15 lines. Adding 2 on the left avoids an unsigned wrap when there are no
    // points.
    for (std::size_t index = 1; index + 2 < points.size(); ++index) {
        Vec3 from = transform.LocalToWorld(points[index]);
        for (int line = 1; line <= kLinesPerSegment; ++line) {
            const float t = static_cast<float>(line) / kLinesPerSegment;
            const Vec3 to = transform.LocalToWorld(
                GetCatmullRomPosition(t, points[index - 1], points[index], points[index + 1], points[index + 2]));
            // Each line starts where the one before ended, so the exchange hands over the old
            // point and keeps the new one for the next step.
            lines.push_back({std::exchange(from, to), to});
        }
    }
    return lines;
}

void CRCurve::CreateControlPositons() {
    controlPositions = WithEndsDoubled(handlesPositions);
    CacheDistances(controlPositions);
}

MultiLine::MultiLine(std::vector<Vec3> handles) : VCurve(std::move(handles)) {
    CacheDistances(handlesPositions);
}

DebugLines MultiLine::Display(const SceneObject& transform) const {
    DebugLines lines;
    for (std::size_t index = 1; index < handlesPositions.size(); ++index) {
        lines.push_back(
            {transform.LocalToWorld(handlesPositions[index - 1]), transform.LocalToWorld(handlesPositions[index])});
    }
    return lines;
}

} // namespace palq::toolkit
