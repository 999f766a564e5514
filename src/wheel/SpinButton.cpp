/*
 * Looks for a left press in each frame and casts a ray from the pointer through the camera. A hit
 * on this object's own collider calls `OnClickEvent`, which raises `clickEvent` and then starts
 * the flash, unless `interactable` is off.
 */
#include "wheel/SpinButton.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/Collider.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::wheel {

void SpinButton::OnClickEvent() {
    constexpr float kDimming = 0.2f;
    constexpr float kFlashSeconds = 0.3f;
    Log::Debug("{}", Object().Name());
    if (!interactable) {
        return;
    }
    clickEvent();
    if (const Ref<SpriteRenderer> sprite = Object().Get<SpriteRenderer>()) {
        const auto dim = [sprite](float v) {
            // As v runs from -0.2 through 0 to 0.2, grey goes from 1 down to 0.8 and back to 1.
            const float grey = 1 - (kDimming - std::abs(v));
            sprite->Color = {grey, grey, grey};
        };
        toolkit::SimpleTween::Value(Object(), -kDimming, kDimming, kFlashSeconds).SetOnUpdate({sprite, dim});
    }
}

void SpinButton::OnFrame() {
    if (!Input::WentDown(PointerButton::Left)) {
        return;
    }
    const Ref<Collider> bCollider = Object().Get<Collider>();
    const Ref<Camera> camera = cam ? cam : Camera::Of(Object());
    if (bCollider && camera && Collider::Raycast(*camera, Input::PointerPosition()) == bCollider) {
        OnClickEvent();
    }
}

} // namespace palq::wheel
