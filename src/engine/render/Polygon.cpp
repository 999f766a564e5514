/*
 * Splits a convex polygon along an axis, by position or by texture coordinate. The public cuts all
 * lead to CutOff, which walks the outline once, leaves the near side in this polygon and returns
 * the far side. Corners made on the way get position, UV and colour by interpolation, so both
 * pieces still show the same picture.
 */
#include "engine/render/Polygon.hpp"

namespace palq {
namespace {

float Along(const Vertex& corner, Polygon::Axis axis) {
    // The order of these values must match that of the enumerators of Axis, whose number is the
    // index.
    const std::array values{corner.position.x, corner.position.y, corner.uv.x, corner.uv.y};
    return values[static_cast<std::size_t>(axis)];
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

} // namespace

Polygon::Polygon(std::span<const Vertex> outline) {
    for (const Vertex& corner : outline) {
        Add(corner);
    }
}

Polygon Polygon::CutOffBelow(Axis axis, float limit) {
    return CutOff(axis, limit, -1);
}

Polygon Polygon::CutOffAbove(Axis axis, float limit) {
    return CutOff(axis, limit, 1);
}

std::array<Polygon, 4> Polygon::CutTo(const Rect& area) {
    // The braces evaluate from left to right and each cut shrinks this polygon, so the four parts
    // do not overlap: the parts below and above span only the width that is left.
    return {CutOffBelow(Axis::X, area.min.x), CutOffAbove(Axis::X, area.max.x), CutOffBelow(Axis::Y, area.min.y),
            CutOffAbove(Axis::Y, area.max.y)};
}

void Polygon::MoveUv(Vec2 offset) {
    for (Vertex& corner : std::span(corners.data(), count)) {
        corner.uv += offset;
    }
}

Polygon Polygon::CutOff(Axis axis, float limit, float side) {
    const auto beyond = [&](const Vertex& corner) { return (Along(corner, axis) - limit) * side; };
    Polygon removed;
    // An empty polygon also returns here, as all_of holds for no corners.
    if (std::ranges::all_of(Corners(), [&](const Vertex& corner) { return beyond(corner) <= 0; })) {
        return removed;
    }
    Polygon kept;
    for (std::size_t index = 0; index < count; ++index) {
        const Vertex& from = corners[index];
        const Vertex& to = corners[(index + 1) % count];
        const float fromBeyond = beyond(from);
        const float toBeyond = beyond(to);
        // A corner exactly on the limit goes to both pieces, and the strict test for a crossing
        // then adds no second corner there.
        if (fromBeyond <= 0) {
            kept.Add(from);
        }
        if (fromBeyond >= 0) {
            removed.Add(from);
        }
        if (fromBeyond * toBeyond < 0) {
            // From 2 to 6 with the limit at 5 and side 1, the distances are -3 and 1, so t is -3 /
            // -4 = 0.75, which lands on 5.
            const Vertex crossing = Between(from, to, fromBeyond / (fromBeyond - toBeyond));
            kept.Add(crossing);
            removed.Add(crossing);
        }
    }
    *this = kept;
    return removed;
}

void Polygon::Add(const Vertex& corner) {
    // Only rounding can make more, and those lie on an edge.
    if (count < kMostCorners) {
        corners[count++] = corner;
    }
}

} // namespace palq
