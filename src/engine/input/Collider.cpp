/*
 * Finds the colliders under a point by walking the shared list of pickables, and keeps them sorted
 * by depth. Raycast takes the first of these that its camera shows.
 */
#include "engine/input/Collider.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"

namespace palq {

std::vector<Ref<Collider>> Collider::OverlapPoint(Vec2 worldPoint) {
    const auto depthOf = [](const Ref<Collider>& collider) { return collider->WorldCenter().z; };
    std::vector<Ref<Collider>> found;
    for (Pickable* pickable : Listed()) {
        auto* collider = dynamic_cast<Collider*>(pickable);
        if (collider && collider->Overlaps(worldPoint)) {
            // Inserting after equal depths keeps the list sorted throughout: with 1 and 3 found, a
            // collider at z 2 goes between them.
            found.emplace(std::ranges::upper_bound(found, depthOf(collider), {}, depthOf), collider);
        }
    }
    return found;
}

Ref<Collider> Collider::Raycast(const Camera& camera, Vec2 screenPoint) {
    for (const Ref<Collider>& collider : OverlapPoint(camera.ScreenToWorld(screenPoint))) {
        // The overlap test knows nothing of cameras, so a nearer collider that belongs to another
        // one is passed over.
        if (Camera::Of(collider->Object()) == &camera) {
            return collider;
        }
    }
    return nullptr;
}

bool Collider::Overlaps(Vec2 worldPoint) const {
    const std::optional<Vec2> local = ProjectInto(Object(), worldPoint, Center);
    return local && Contains(*local);
}

} // namespace palq
