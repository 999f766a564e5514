/*
 * Each effect stops all six systems, moves the object, plays one system and sets the time until
 * the return to the pool. Touch and swap share Shine, while powder takes its tint from
 * m_ListColor.
 */
#include "game/match/effects/ItemEffect.hpp"

#include <array>

#include "engine/core/Random.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "game/match/effects/Depth.hpp"

namespace palq {
namespace {

constexpr float kNearerBy = 1;
constexpr float kShineSeconds = 1;
constexpr float kPowderSeconds = 1.5f;

// The order must match m_ListColor, because a colour's place here is its index there: YELLOW is at
// 2 and takes the third entry.
constexpr std::array kPowderColors{ColorType::ORANGE, ColorType::RED,  ColorType::YELLOW,
                                   ColorType::PURPLE, ColorType::BLUE, ColorType::GREEN};

} // namespace

void ItemEffect::Reset(Vec3 pos) {
    Object().SetPosition(pos);
    for (const Ref<ParticleSystem>& system : {touch, Switching_Circle, Switching_Shine, brustRing, Powder, Flash}) {
        system->Stop();
    }
}

void ItemEffect::SwitchEffect(Vec3 pos) {
    Shine(*Switching_Shine, pos);
}

void ItemEffect::TouchEffect(const SceneObject& target) {
    Shine(*touch, target.Position());
}

void ItemEffect::Shine(ParticleSystem& system, Vec3 pos) {
    Reset(Nearer(pos, kNearerBy));
    system.Play();
    SetRestoreTime(kShineSeconds);
}

void ItemEffect::BrustEffect(Vec3 pos, ColorType color) {
    const bool isListed = std::ranges::count(kPowderColors, color) > 0;
    // An unlisted colour is replaced here, so that the search in BrustEffect_NotPiece finds one.
    BrustEffect_NotPiece(pos, isListed ? color : kPowderColors.at(Random::ForLooks().Range(0, kColorCount)));
}

void ItemEffect::BrustEffect_NotPiece(Vec3 pos, ColorType color) {
    // Powder stands at a fixed depth of -1 and ignores pos.z, unlike the shines, which derive
    // theirs from pos.
    Reset({pos.x, pos.y, -kNearerBy});
    if (const auto* found = std::ranges::find(kPowderColors, color); found != kPowderColors.end()) {
        Powder->StartColor = m_ListColor.at(found - kPowderColors.begin());
    }
    Powder->Play();
    SetRestoreTime(kPowderSeconds);
}

} // namespace palq
