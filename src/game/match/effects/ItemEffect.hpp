#pragma once

#include <vector>

#include "game/core/level/ItemType.hpp"
#include "game/match/board/BaseRestore.hpp"

namespace palq {

class ParticleSystem;

/// The effects that any piece can show: a touch, the shine of a swap and a puff of coloured powder.
class ItemEffect : public BaseRestore {
public:
    // Set by the template.
    Ref<ParticleSystem> touch;
    Ref<ParticleSystem> Switching_Circle;
    Ref<ParticleSystem> Switching_Shine;
    Ref<ParticleSystem> brustRing;
    Ref<ParticleSystem> Powder;
    Ref<ParticleSystem> Flash;
    /// The powder's orange, red, yellow, purple, blue and green.
    std::vector<Color> m_ListColor;

    void Reset(Vec3 pos);
    void SwitchEffect(Vec3 pos);
    void TouchEffect(const SceneObject& target);
    /// Anything but the six colours gives one of them at random.
    void BrustEffect(Vec3 pos, ColorType color);
    /// Anything but the six colours keeps the last.
    void BrustEffect_NotPiece(Vec3 pos, ColorType color);

private:
    void Shine(ParticleSystem& system, Vec3 pos);
};

} // namespace palq
