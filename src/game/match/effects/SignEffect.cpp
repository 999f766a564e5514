/*
 * Copies a sprite's picture and sorting to its own renderer, and swings the colour there between
 * black and a grey of the given brightness. Play hangs the copy on the sprite and starts a routine
 * that returns it to the pool, while Init sets no end. Both call Halt first, since an earlier
 * pulse loops for ever and would go on changing the same colour.
 */
#include "game/match/effects/SignEffect.hpp"

#include "game/match/effects/Depth.hpp"

namespace palq {

void SignEffect::OnCreate() {
    m_Sr = Object().Get<SpriteRenderer>();
}

void SignEffect::OnDisable() {
    BaseRestore::OnDisable();
    Halt();
    // Hidden along with its piece: left there, it would show again on that piece's next use.
    if (Object().IsActive()) {
        SetRestoreTime(0);
    }
}

void SignEffect::Play(const SpriteRenderer& render, float brightness, float brightnessDuration, float time) {
    constexpr float kNearerBy = 0.01f;
    Halt();
    Object().SetParent(render.Object());
    Object().SetPosition(Nearer(render.Object().Position(), kNearerBy));
    Imitate(render);
    m_Time = time;
    duration = brightnessDuration;
    StartRoutine(Co_AdditiveEffect(brightness));
}

void SignEffect::Init(const SpriteRenderer& render, float brightness) {
    constexpr float kSlowSeconds = 1;
    Halt();
    Imitate(render);
    Pulse(brightness, kSlowSeconds).Ease(Ease::OutSine);
}

void SignEffect::Halt() {
    Tween::KillAll(m_Sr);
    StopAllRoutines();
}

void SignEffect::Imitate(const SpriteRenderer& render) {
    // Local values: once Play has set the parent, the copy takes its size and turn from the
    // sprite.
    Object().SetLocalScale(1);
    Object().SetLocalEulerAngles({});
    m_Sr->Sprite = render.Sprite;
    m_Sr->SortingLayer = render.SortingLayer;
    m_Sr->SortingOrder = render.SortingOrder;
}

Tween SignEffect::Pulse(float brightness, float seconds) {
    m_Sr->Color = Color::Black();
    // Each loop is one way only, so with 0.5 seconds a full swing up and back takes 1.
    return Tween::Tint(m_Sr, {brightness, brightness, brightness, 1}, seconds).Loops(Tween::kForever, Loop::Yoyo);
}

Routine SignEffect::Co_AdditiveEffect(float brightness) {
    Pulse(brightness, duration);
    // The pulse never ends by itself, so this wait alone decides how long the effect lasts.
    co_await Seconds(m_Time);
    Restore();
}

} // namespace palq
