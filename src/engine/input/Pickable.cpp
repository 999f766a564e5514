/*
 * Keeps the list of what the pointer can pick, and converts areas and points between an object's
 * space and the world. Each entry's listIndex equals its place in the list, which lets Unlist work
 * without a search.
 */
#include "engine/input/Pickable.hpp"

#include <limits>

namespace palq {
namespace {

struct Pickables {
    std::vector<Pickable*> listed;
};

} // namespace

const std::vector<Pickable*>& Pickable::Listed() {
    return PerRun<Pickables>().listed;
}

void Pickable::List() {
    auto& listed = PerRun<Pickables>().listed;
    listIndex = listed.size();
    listed.push_back(this);
}

// Must be listed when called. The last entry fills the gap, so order is not kept: taking b from a,
// b, c leaves a, c.
void Pickable::Unlist() {
    auto& listed = PerRun<Pickables>().listed;
    listed.back()->listIndex = listIndex;
    listed[listIndex] = listed.back();
    listed.pop_back();
}

Rect Transformed(const Mat4& matrix, const Rect& area) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both bounds.
    Rect around{Vec2(kFar), Vec2(-kFar)};
    // All four corners are needed, since a rotation can make any of them the outermost.
    for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 point = matrix * Vec4(corner, 0, 1);
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

std::optional<Vec2> ProjectInto(const SceneObject& object, Vec2 worldPoint, Vec3 localOrigin) {
    constexpr float kSmallestArea = 1e-10f;
    const glm::mat2 axes(object.WorldMatrix());
    // An object scaled to nothing along an axis has no inverse, and so no local point.
    if (std::abs(glm::determinant(axes)) < kSmallestArea) {
        return std::nullopt;
    }
    return glm::inverse(axes) * (worldPoint - Vec2(object.LocalToWorld(localOrigin)));
}

} // namespace palq
