#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

class ParticleSystem;

/// The head of a line blast: it flies along its object's forward axis with a coloured trail, and stops out of sight.
class FXProjectile : public Component {
public:
    Vec3 StartPosition{};
    float Speed = 15;
    /// How far it flies.
    float Length = 20;

    void Play(Color color = {1, 0, 0, 1});
    /// Also takes it back to its start.
    void Stop();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { play = false; }

    bool play = false;
    /// The system of its own object, through which those under it are played too.
    Ref<ParticleSystem> trailParticle;
};

} // namespace palq
