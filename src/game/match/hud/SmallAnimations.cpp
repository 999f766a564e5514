#include "game/match/hud/SmallAnimations.hpp"

#include "engine/core/Random.hpp"
#include "engine/render/Camera.hpp"

namespace palq {
namespace {

/// From 1 to `power`, either way.
float Jolt(float power) {
    RandomSource& random = Random::ForLooks();
    const float distance = random.Range(1.0f, power);
    return random.Range(0, 2) == 0 ? distance : -distance;
}

} // namespace

void AnimationRotator::OnFrame() {
    // On the same steps of the clock as the others, and as the idle loops of animators at the same rate; the steps are
    // counted while it holds too, so that it sets off again on one.
    const bool onStep = step.IsNew(Object().OwnClock(), StepsPerSecond);
    if (HoldsIdleLoop || (HoldsWhile && HoldsWhile())) {
        return;
    }
    owedDegrees += Speed * Time::Delta();
    if (onStep) {
        Object().Rotate({0, 0, std::exchange(owedDegrees, 0.0f)});
    }
}

void AnimationShake::OnCreate() {
    obj_pos = Object().LocalPosition();
}

void AnimationShake::OnEnable() {
    constexpr float kPower = 2;
    Object().SetLocalPosition(obj_pos);
    rattling.Stop();
    rattling = StartRoutine(Rattle(kPower));
}

Routine AnimationShake::Rattle(float power) {
    constexpr float kRattleSeconds = 1.2f;
    for (delta = Time::Delta(); delta <= kRattleSeconds; delta += Time::Delta()) {
        Object().SetLocalPosition(obj_pos + Vec3{Jolt(power), Jolt(power), 0});
        co_await NextFrame();
    }
    Object().SetLocalPosition(obj_pos);
}

void CameraAdjust::OnFrame() {
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->OrthographicSize = MinCameraSize + (camera->Aspect() - MinAspect) * Value;
    }
}

} // namespace palq
