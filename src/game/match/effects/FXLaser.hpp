#pragma once

#include "engine/motion/Tween.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

/// A beam from its own object to a target, which may grow towards it.
class FXLaser : public Component {
public:
    /// A tip that is nearer to its goal than this has arrived.
    static constexpr float CompareEpsilon = 0.01f;

    Ref<SceneObject> Target;
    /// In the world; worked out in each frame.
    float LaserLength = 500;
    float LaserWidth = 0.1f;
    float HitSize = 1;
    /// Added to the target's position, after dividing by HitSize.
    Vec3 TargetOffset{0, 0, -0.5f};
    bool UseTweenning = false;
    /// The seconds that the beam takes to grow.
    float TweeningSpeed = 2;
    /// Raised once in each play, when the tip arrives.
    CallbackList<> HitEvent;

    // Set by the template; all but the first are optional.
    Ref<SceneObject> hit_effect;
    /// The two layers of the beam, each with a stretched particle system.
    Ref<SceneObject> laser_add;
    Ref<SceneObject> laser_alpha;
    /// Shown only while the laser plays.
    Ref<SceneObject> trf_scaleController;

    void Play() { Play(Target, TweeningSpeed); }
    void Play(Ref<SceneObject> target, float tweeeningSpeed);
    void Stop();
    float GetLaserLengthScale() const { return LaserLength / LaserWidth; }

private:
    void OnCreate() override { Stop(); }
    void OnStart() override { SizeBeam(); }
    void OnFrame() override;

    Vec3 Goal() const { return Target->Position() + TargetOffset / HitSize; }
    void SizeBeam();

    Vec3 currentLaserPosition{};
    bool raiseHitEvent = false;
    float progress = 0;
    Sequence sequence;
};

} // namespace palq
