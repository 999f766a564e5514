/*
 * Hands both the burst and the swap combination to the ability system, and passes on a callback
 * that reports the piece destroyed. Between Init and the burst the sprite hovers in an endless
 * tween, which SetBrustSprite and OnDisable end.
 */
#include "game/match/pieces/GhostItem.hpp"

#include "engine/motion/SpriteAnimation.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/RainbowItem.hpp"

namespace palq {
namespace {

constexpr int kRestingSprite = 0;
constexpr int kBurstingSprite = 1;

} // namespace

void GhostItem::OnCreate() {
    Item::OnCreate();
    SpriteAnim = Object().GetInChildren<SpriteAnimation>();
}

void GhostItem::OnDisable() {
    Item::OnDisable();
    // Item::OnDisable kills the tweens of the piece, but the hover is started on the sprite's
    // object, so it is ended here.
    SetHovering(false);
}

void GhostItem::Init(Board& board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    InitSprite();
    SetHovering(true);
}

void GhostItem::Brust(Completion Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_Ghost(m_Board, ReportDestroyed(std::move(Complete)), false);
}

bool GhostItem::CheckCombine(ItemType combinetype) const {
    return RainbowItem::IsPartner(combinetype);
}

void GhostItem::CombineBrust(ItemType combinetype, Completion Complete) {
    // Takes a copy of Complete, which is still needed below; the base only records the partner.
    Item::CombineBrust(combinetype, Complete);
    if (CheckCombine(combinetype)) {
        m_AbilityMgr->Ability_Ghost(m_Board, ReportDestroyed(std::move(Complete)), true);
    }
}

void GhostItem::SetHovering(bool hovering) {
    constexpr float kHeight = 0.05f;
    constexpr float kRiseSeconds = 0.9f;
    SceneObject& sprite = m_SpriteRender->Object();
    // Ends an earlier hover and recentres the sprite, so that repeated calls neither stack loops
    // nor start from a height in between. One full cycle takes 1.8 seconds.
    Tween::KillAll(sprite);
    sprite.SetLocalPosition({});
    if (hovering && IsLive()) {
        Tween::LocalMoveY(sprite, kHeight, kRiseSeconds).Ease(Ease::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
    }
}

void GhostItem::InitSprite() {
    Animation_Stop();
    SetSprite(kRestingSprite);
}

void GhostItem::SetBrustSprite() {
    SetHovering(false);
    SetSprite(kBurstingSprite);
}

void GhostItem::StartSound() {
    constexpr float kOpacityOf255 = 90;
    m_EffectMgr->BombEffect(Object().Position(), ColorType::None, kOpacityOf255);
}

void GhostItem::Animation_play() {
    SpriteAnim->ResetToBeginning();
    SpriteAnim->Play();
}

void GhostItem::Animation_Stop() {
    SpriteAnim->Pause();
}

} // namespace palq
