/*
 * Works out which colliders a pointer reading hits: those of the main camera at that point, less
 * any that a widget covers when only the top one is wanted.
 */
#include "toolkit/touch/TouchPadEventArgs.hpp"

#include "engine/input/Pointer.hpp"
#include "engine/render/Camera.hpp"
#include "toolkit/touch/TouchPad.hpp"

namespace palq::toolkit {
namespace {

/// A widget of another camera hides by that camera's depth, and one of the same camera by its z.
bool Hides(const SceneObject& widget, const Collider& collider, const Camera& camera) {
    // A touch pad's own widget never hides anything, or it would block the colliders it is there
    // to serve.
    if (widget.Get<TouchPad>()) {
        return false;
    }
    const Ref<Camera> widgetCamera = Camera::Of(widget);
    // With a shared camera, a widget at z 2 hides a collider at z 5 but not one at z 2.
    return widgetCamera == &camera ? collider.Object().Position().z > widget.Position().z
                                   : widgetCamera->Depth >= camera.Depth;
}

} // namespace

void TouchPadEventArgs::SetTouch(Vec2 position, Vec2 delta, TouchPhase phase, bool onlyTopCollider) {
    touchPos = position;
    touchDeltaPosRaw = delta;
    if (phase == TouchPhase::Moved) {
        lastDragDir = delta;
        priorityAxe = GetPriorityOneDirAbs(delta);
    }

    // Cleared before the camera check, so without a main camera nothing is hit.
    hits.clear();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    wPos = camera->ScreenToWorld(position);
    const Ref<SceneObject> widget = onlyTopCollider ? Pointer::PickWidget(position) : nullptr;
    for (const Ref<Collider>& collider : Collider::OverlapPoint(wPos)) {
        if (Camera::Of(collider->Object()) == camera && !(widget && Hides(*widget, *collider, *camera))) {
            hits.push_back(collider);
            if (onlyTopCollider) {
                break;
            }
        }
    }
}

Ref<SceneObject> TouchPadEventArgs::GetIconDrag() const {
    return firstSelected ? firstSelected->GetDataIcon() : nullptr;
}

} // namespace palq::toolkit
