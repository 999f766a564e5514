/*
 * Takes an effect from the object pool, puts it under the match's game field and plays it at a
 * world position. Most effects pass through one of the two Emit overloads, which choose either a
 * group of frames or a tint. Colours come from three palettes indexed by ColorType. Nothing here
 * gives an effect back to the pool, and none can be taken before OnStart has set matchMgr.
 */
#include "game/match/effects/EffectSystem.hpp"

#include <array>

#include "engine/core/Log.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/FXProjectile.hpp"
#include "game/match/effects/ItemEffect.hpp"
#include "game/match/effects/ParticleEmitter.hpp"
#include "game/match/effects/SignEffect.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

constexpr float kEmitterDepth = -2;

/// By ColorType, from None to ORANGE.
using Palette = std::array<Color, kColorCount + 1>;

constexpr Palette kPieceColors{Color::White(),       Color::Hex(0xfd6265), Color::Hex(0xfad124), Color::Hex(0x59df28),
                               Color::Hex(0x00b9e3), Color::Hex(0xf361ef), Color::Hex(0xffa709)};
constexpr Palette kBombColors{Color::White(),       Color::Hex(0xfa6464), Color::Hex(0xc8c832), Color::Hex(0x64fa64),
                              Color::Hex(0x6464fa), Color::Hex(0x9664c8), Color::Hex(0xfa9632)};
constexpr Palette kLineColors{Color::White(),       Color::Hex(0xff0000), Color::Hex(0xffeb04), Color::Hex(0x00ff00),
                              Color::Hex(0x0000ff), Color::Hex(0xdc00ff), Color::Hex(0xff8400)};

// Guards the palettes, whose index is the colour's number: None is 0 and ORANGE is the last entry.
// Other values of ColorType, such as Rnd, must not reach the array.
bool IsInPalette(ColorType color) {
    return color >= ColorType::None && color <= ColorType::ORANGE;
}

// A colour outside the palette comes out plain white, and the alpha is then ignored.
Color TintFrom(const Palette& palette, ColorType color, float alpha = 1) {
    if (!IsInPalette(color)) {
        Log::Error("");
        return Color::White();
    }
    return palette.at(ToInt(color)).WithAlpha(alpha);
}

} // namespace

void EffectSystem::OnCreate() {
    Instance = this;
}

void EffectSystem::OnStart() {
    constexpr int kReadyPieceEffects = 20;
    matchMgr = MatchModel::Instance;
    // The pool's Instance must be set by now, which happens in that component's own OnCreate. The
    // other templates get their pools on first use.
    ObjectPoolSystem::Instance->CreatePool(PF_DefaultEffect, kReadyPieceEffects);
}

Color EffectSystem::GetColor(ColorType color) {
    return TintFrom(kPieceColors, color);
}

// Unlike TintFrom, this accepts a colour outside the palette without logging an error.
Color EffectSystem::GetLineColor(ColorType color) {
    return IsInPalette(color) ? kLineColors.at(ToInt(color)) : Color::White();
}

// T must be a component of the template's object, since the pool dereferences what it finds. The
// result is already active and under the game field.
template <class T>
T& EffectSystem::Take(const Template& source) const {
    return ObjectPoolSystem::Instance->GetObject<T>(source, matchMgr->GameField);
}

ParticleEmitter& EffectSystem::Emit(const Template& source, Vec3 pos, int group) {
    auto& emitter = Take<ParticleEmitter>(source);
    emitter.Play(pos, group, kEmitterDepth);
    return emitter;
}

// The colour in place of a number selects this overload, so a sheet sorted by colour needs the
// group version instead.
ParticleEmitter& EffectSystem::Emit(const Template& source, Vec3 pos, Color tint) {
    auto& emitter = Take<ParticleEmitter>(source);
    emitter.Play(pos, tint, kEmitterDepth);
    return emitter;
}

void EffectSystem::PieceEffect(Vec3 pos, ColorType color) {
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelBrokenTarget");
    Emit(PF_DefaultPiece, pos, GetTextureIndex(color));
}

void EffectSystem::ChameleonEffect(Vec3 pos, ColorType color) {
    Emit(PF_ChameleonEffect, pos, GetTextureIndex(color));
}

void EffectSystem::TimeBombEffect(Vec3 pos, ColorType color) {
    Emit(PF_TimeBombPieceEffect, pos, GetTextureIndex(color));
    Emit(PF_TimeBombClearEffect, pos);
}

void EffectSystem::SwitchEffect(Vec3 pos) {
    Take<ItemEffect>(PF_DefaultEffect).SwitchEffect(pos);
}

// Makes the same crumbs as PieceEffect, but without its sound.
void EffectSystem::BrustEffect(Vec3 pos, ColorType color) {
    PounderEffect(pos, color);
    Emit(PF_DefaultPiece, pos, GetTextureIndex(color));
}

void EffectSystem::PounderEffect(Vec3 pos, ColorType color) {
    Take<ItemEffect>(PF_DefaultEffect).BrustEffect(pos, color);
}

void EffectSystem::BombEffect(Vec3 pos, ColorType color, float alpha) {
    constexpr float kOpaque = 255;
    // Brings the alpha from 0 to 255 down to the 0 to 1 of a colour: 51 becomes 0.2.
    Emit(PF_BombEffect, pos, TintFrom(kBombColors, color, alpha / kOpaque));
}

void EffectSystem::BlockEffect(Vec3 pos, ColorType color) {
    Emit(PF_BlockEffect, pos, GetColor(color));
}

ParticleEmitter& EffectSystem::BottleShine(Vec3 pos, ColorType color) {
    ParticleEmitter& emitter = Emit(PF_BottleShine, pos, GetColor(color));
    // Its last use may have been under a piece of another size.
    emitter.Object().SetLocalScale(1);
    return emitter;
}

void EffectSystem::ButterflyEffect(Ref<SceneObject> parent, ColorType color) {
    const Vec3 pos = parent->Position();
    // Without a colour the trail goes through the group overload with group 0, and so gets no
    // tint.
    const ParticleEmitter& trail =
        color == ColorType::None ? Emit(PF_ButterflyEffect, pos) : Emit(PF_ButterflyEffect, pos, GetColor(color));
    trail.Object().SetParent(std::move(parent), Keep::LocalPlace);
    // The move to the new parent kept the local place from the game field, which would be an
    // offset here. Zero puts the trail right on the parent.
    trail.Object().SetLocalPosition({});
}

void EffectSystem::LineBombEffect(Vec3 pos, ColorType color) {
    auto& emitter = Take<ParticleEmitter>(PF_LineBombEffect);
    if (IsInPalette(color)) {
        // Set before Play, so that the first particles already have the colour. It goes to the
        // first particle system in the list alone.
        emitter.m_ListParticle.at(0)->StartColor = GetLineColor(color);
    }
    emitter.Play(pos, 0, kEmitterDepth);
}

FXProjectile& EffectSystem::GetLineEffect() {
    return Take<FXProjectile>(PF_LineEffect);
}

void EffectSystem::SignEffect(Ref<SpriteRenderer> spr, float brightness, float brightnessDuration, float time) {
    // The qualifier is needed because inside this class the plain name means the method.
    Take<palq::SignEffect>(PF_SignEffect).Play(*spr, brightness, brightnessDuration, time);
}

} // namespace palq
