/*
 * Starts the sprite animation from its beginning, and asks in each frame whether it has ended, to
 * know when to return.
 */
#include "game/match/effects/SprAnimManager.hpp"

#include "engine/motion/SpriteAnimation.hpp"

namespace palq {

void SprAnimManager::OnCreate() {
    spranim = Object().Get<SpriteAnimation>();
}

void SprAnimManager::Play(Vec3 pos) {
    Object().SetPosition(pos);
    spranim->ResetToBeginning();
    spranim->Play();
}

void SprAnimManager::OnFrame() {
    if (!spranim->IsPlaying()) {
        Restore();
    }
}

} // namespace palq
