/*
 * Drives the grab through one animator flag, cleared on each enable so that a reused piece does
 * not come back grabbing.
 */
#include "game/match/pieces/HunterItem.hpp"

#include "engine/motion/Animator.hpp"

namespace palq {

void HunterItem::OnEnable() {
    Counted::OnEnable();
    anim->SetBool("Grab", false);
}

void HunterItem::Take(Callback<> Complete) {
    constexpr float kLeaveSeconds = 0.01f;
    CallAfter(kLeaveSeconds, std::move(Complete));
}

void HunterItem::playAnim() {
    anim->SetEnabled(true);
    anim->SetBool("Grab", true);
}

} // namespace palq
