/*
 * Keeps a butterfly in idle motion in its colour, and hands its burst to the abilities. The idle
 * motion comes from Animator and the flight from frames played on SpriteAnim, so Animation_Fly
 * turns the first off before it starts the second. Init and SetSprite both colour the particles
 * and start the idle routine. Either burst answers at once with an empty result.
 */
#include "game/match/pieces/ButterFlyItem.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "game/match/abilities/AbilitySystem.hpp"

namespace palq {
namespace {

/// By ColorType, from None.
constexpr std::array<Color, kColorCount + 1> kParticleColors{{
    {1, 1, 1},
    {1, 0, 0},
    {1, 0.92156863f, 0.015686275f},
    {0, 1, 0},
    {0, 0, 1},
    {0.86f, 0, 1},
    {0.74f, 0.31f, 0},
}};

} // namespace

void ButterFlyItem::OnCreate() {
    Item::OnCreate();
    // Empty again after Reset, so the next butterfly created fills it. That has to happen before
    // an Animation_Fly, which reads the list with at().
    if (List_FlyFrameInfo->empty()) {
        List_FlyFrameInfo->assign(List_FlyAnimSprite.begin(), List_FlyAnimSprite.end());
    }
    SpriteAnim = Object().GetInChildren<SpriteAnimation>();
}

void ButterFlyItem::Init(Board& board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    Log::Debug("ButterFlyItem::Init: set color: {}", m_Color);
    // Has to come before the idle routine is started, since it stops all the routines of this
    // piece, old or new.
    Animation_Stop();
    ApplyParticleColor();
    StartRoutine(TransitIdleAnimation());
}

void ButterFlyItem::SetSprite(int index) {
    Item::SetSprite(index);
    ApplyParticleColor();
    StartRoutine(TransitIdleAnimation());
}

void ButterFlyItem::Brust(Completion Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_Butterfly(m_Board, m_Color, ItemType::None);
    Complete({});
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Completion Complete) {
    Item::CombineBrust(combinetype, Complete);
    if (combinetype == ItemType::Butterfly) {
        m_AbilityMgr->Ability_ButterflyButterfly(m_Board, m_Color);
    }
    Complete({});
}

void ButterFlyItem::ApplyParticleColor() {
    if (!BackgroundParticle) {
        return;
    }
    // Colours beyond ORANGE have no entry in the table, and leave the particles as they were.
    if (m_Color <= ColorType::ORANGE) {
        BackgroundParticle->StartColor = kParticleColors.at(ToInt(m_Color));
    }
    Log::Debug("ButterFlyItem:: startColor: {}", m_Color);
}

Routine ButterFlyItem::TransitIdleAnimation() {
    constexpr float kLongestHoldSeconds = 2;
    if (!Animator) {
        co_return;
    }
    Animator->Rebind();
    Animator->SetEnabled(true);
    if (m_Color >= ColorType::RED && m_Color <= ColorType::ORANGE) {
        // The names begin with the first colour and ColorType with None, hence the 1 taken off:
        // colour 2 sets "Yellow".
        Animator->SetBool(kIdleParameters.at(ToInt(m_Color) - 1), true);
    }

    // Keeps neighbouring butterflies out of step.
    Animator->Speed = 0;
    // The idle parameter is already set, so the motion begins as soon as Speed is back at 1.
    co_await Seconds(Random::ForLooks().Range(0.0f, kLongestHoldSeconds));
    Animator->Speed = 1;
    Log::Debug("ButterFlyItem:: Animator SetBool color: {}", m_Color);
}

void ButterFlyItem::Animation_Stop() {
    SpriteAnim->Pause();
    // This may end an idle routine during its hold and leave Speed at 0; the next one to run to
    // its end sets it back.
    StopAllRoutines();
}

void ButterFlyItem::Animation_Fly() {
    Animation_Stop();
    if (Animator) {
        Animator->SetEnabled(false);
    }
    const int color = ColorIndexOrRed("ButterFlyItem::SetAnimation: color index is wrong: color is ");
    PlayFrames(*SpriteAnim, List_FlyFrameInfo->at(color), Repeat::Forever);
}

} // namespace palq
