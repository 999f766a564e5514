/*
 * Draws a beam from its own object to a target and refits it on each frame, growing it by a tween
 * or at full length at once. Play resets the state that OnFrame reads, and the tween changes
 * nothing but progress.
 */
#include "game/match/effects/FXLaser.hpp"

#include "engine/motion/ParticleSystem.hpp"

namespace palq {

void FXLaser::Play(Ref<SceneObject> target, float tweeeningSpeed) {
    // Ends a growth still under way, which would otherwise go on writing progress for the new
    // shot.
    Stop();
    Target = std::move(target);
    TweeningSpeed = tweeeningSpeed;
    if (trf_scaleController) {
        trf_scaleController->SetActive(true);
    }
    progress = 0;
    raiseHitEvent = false;
    if (UseTweenning) {
        currentLaserPosition = Object().Position();
        const auto setProgress = [this](float value) { progress = value; };
        sequence = Sequence(*this).Append(Tween::Value(*this, 0, 1, TweeningSpeed, setProgress).Ease(Ease::OutSine));
    } else {
        currentLaserPosition = Goal();
    }
    // Fits the beam at once, so that it does not show the length and direction of its last use.
    OnFrame();
}

void FXLaser::Stop() {
    sequence.Kill();
    hit_effect->SetLocalPosition({});
    if (trf_scaleController) {
        trf_scaleController->SetActive(false);
    }
}

void FXLaser::OnFrame() {
    if (!Target) {
        return;
    }
    if (!Target->IsActive()) {
        Stop();
    }
    const Vec3 goal = Goal();
    const Vec3 origin = Object().Position();
    if (UseTweenning) {
        currentLaserPosition = Lerp(origin, goal, progress);
    }
    LaserLength = glm::distance(origin, UseTweenning ? currentLaserPosition : goal);
    // Aims at the goal and not at the tip, which lies on the origin while progress is 0 and would
    // give no direction.
    Object().SetRotation(LookRotation(goal - origin));
    SizeBeam();
    hit_effect->SetPosition(currentLaserPosition);

    if (!raiseHitEvent && glm::distance(currentLaserPosition, goal) < CompareEpsilon) {
        // Set before the event, so that a handler that calls Play again keeps its fresh false.
        raiseHitEvent = true;
        HitEvent();
    }
}

void FXLaser::SizeBeam() {
    if (trf_scaleController) {
        trf_scaleController->SetLocalScale(HitSize);
    }
    for (const Ref<SceneObject>& layer : {laser_add, laser_alpha}) {
        if (layer) {
            // Particles grow with the piece that fires them, and the beam must still end at its tip.
            ParticleSystem& beam = *layer->Get<ParticleSystem>();
            // At a world scale of 2, a length scale of 6 is set to 3 and still shows as 6.
            beam.LengthScale = GetLaserLengthScale() / layer->WorldScale().x;
            beam.StartSize = LaserWidth;
        }
    }
}

} // namespace palq
