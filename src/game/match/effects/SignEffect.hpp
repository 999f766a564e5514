#pragma once

#include "engine/motion/Tween.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/board/BaseRestore.hpp"

namespace palq {

/// Makes a sprite pulse with light, by adding a copy of it on top.
class SignEffect : public BaseRestore {
public:
    /// Takes `brightnessDuration` each way, and returns to the pool after `time`.
    void Play(const SpriteRenderer& render, float brightness, float brightnessDuration, float time);
    /// Pulses slowly and for ever, wherever it stands.
    void Init(const SpriteRenderer& render, float brightness);
    void SetSprite(Sprite sprite) { m_Sr->Sprite = sprite; }

private:
    void OnCreate() override;
    void OnDisable() override;

    void Halt();
    void Imitate(const SpriteRenderer& render);
    Tween Pulse(float brightness, float seconds);
    Routine Co_AdditiveEffect(float brightness);

    Ref<SpriteRenderer> m_Sr;
    float m_Time = 0;
    float duration = 0;
};

} // namespace palq
