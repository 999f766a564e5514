/*
 * Spins the optional handle once backwards each time AddAction is called.
 */
#include "game/match/layers/CreatorPanel.hpp"

#include "engine/motion/Tween.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace palq {

void CreatorPanel::AddAction() {
    constexpr Vec3 kBackwardTurn{0, 0, -360};
    constexpr float kTurnSeconds = 0.5f;
    if (!sr_handle) {
        return;
    }
    SceneObject& handle = sr_handle->Object();
    // The turn is relative, so the angles are zeroed at the end to keep later turns from drifting.
    Tween::LocalRotateBy(handle, kBackwardTurn, kTurnSeconds)
        .Ease(Ease::OutQuart)
        .OnComplete({&handle, [&handle] { handle.SetLocalEulerAngles({}); }});
}

} // namespace palq
