/*
 * Keeps a mask and, if asked, a collider on its object, both fitted to size and depth. Build
 * reuses the components it finds, so it can run again after a change.
 */
#include "game/match/layers/UIMask.hpp"

#include "engine/input/Collider.hpp"
#include "engine/render/SpriteMask.hpp"

namespace palq {

Ref<SpriteMask> UIMask::ThisMeshFilter() const {
    return Object().Get<SpriteMask>();
}

Ref<BoxCollider> UIMask::ThisBoxCollider() const {
    return Object().Get<BoxCollider>();
}

void UIMask::Build() {
    constexpr float kColliderThickness = 0.0002f;
    SpriteMask& mask = ThisMeshFilter() ? *ThisMeshFilter() : Object().Add<SpriteMask>();
    mask.Area = {{}, size};
    mask.Depth = depth;

    if (createBoxCollider) {
        BoxCollider& collider = ThisBoxCollider() ? *ThisBoxCollider() : Object().Add<BoxCollider>();
        // Placed by its middle, not its corner: a size of 4 by 2 gives (2, 1).
        collider.Center = {size / 2.0f, -depth};
        collider.Size = {size, kColliderThickness};
    } else if (const Ref<BoxCollider> collider = ThisBoxCollider()) {
        collider->Remove();
    }
}

void UIMask::ReshapeBounds(Vec3 dMin, Vec3 dMax) {
    Object().SetPosition(Object().LocalToWorld(dMin));
    // The corner has already moved by dMin, so moves of (1, 0) and (3, 2) add (2, 2).
    size += Vec2(dMax - dMin);
    Build();
}

void UIMask::OnDestroy() {
    if (const Ref<SpriteMask> mask = ThisMeshFilter()) {
        mask->SetEnabled(false);
    }
}

} // namespace palq
