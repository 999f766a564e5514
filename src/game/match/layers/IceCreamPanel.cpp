/*
 * Plays the sound of newly spread ice cream, and on a hit shows the effect and raises the flag
 * shared by all ice cream.
 */
#include "game/match/layers/IceCreamPanel.hpp"

#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {

void IceCreamPanel::Create() {
    BoardSounds::Play(BoardSounds::kSpreadBlocker);
}

void IceCreamPanel::OnHit() {
    EffectSystem::Instance->IceCreamEffect(CellPosition(), Defence);
    BoardSounds::Play(BoardSounds::kClearItem);
    m_IceCreamBrust = true;
}

} // namespace palq
