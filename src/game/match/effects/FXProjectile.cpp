/*
 * Moves its object forward in each frame until it is further than Length from StartPosition, then
 * sends it back there with the trail cleared. Stop also looks up the particle system, so Play has
 * to call it before touching the trail.
 */
#include "game/match/effects/FXProjectile.hpp"

#include "engine/motion/ParticleSystem.hpp"

namespace palq {

void FXProjectile::OnStart() {
    if (!play) {
        Stop();
    }
}

void FXProjectile::Play(Color color) {
    Stop();
    play = true;
    trailParticle->ColorOverTrail = {{0, color.WithAlpha(1)}, {1, color.WithAlpha(1)}};
    trailParticle->Play();
}

void FXProjectile::Stop() {
    play = false;
    Object().SetPosition(StartPosition);
    trailParticle = Object().Get<ParticleSystem>();
    trailParticle->Clear();
    trailParticle->Stop();
}

void FXProjectile::OnFrame() {
    if (!play || Speed == 0) {
        return;
    }
    const Vec3 position = Object().Position();
    // Checked before the move, so the last step may end a little beyond Length.
    if (glm::distance(StartPosition, position) > Length) {
        Stop();
    } else {
        Object().SetPosition(position + Object().Forward() * Speed * Time::Delta());
    }
}

} // namespace palq
