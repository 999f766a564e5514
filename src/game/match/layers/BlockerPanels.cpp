/*
 * Shows hits on the wearing panels with effects at their cells and a sound. The handlers read
 * Defence as what is left after the hit, so 0 marks the last one, at which the two cages also
 * clear their cell's flag.
 */
#include "game/match/layers/BlockerPanels.hpp"

#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {

void BreadPanel::OnHit() {
    EffectSystem::Instance->BreadEffect(CellPosition(), Defence);
    BoardSounds::Play(BoardSounds::kClearPanel);
}

void SpawnPanel::OnHit() {
    EffectSystem::Instance->SpawnEffect(CellPosition(), Defence);
    BoardSounds::Play(BoardSounds::kClearPanel);
}

void WaferPanel::OnHit() {
    // With 2 or more left there is only the sound.
    if (Defence <= 1) {
        EffectSystem::Instance->WaferEffect(CellPosition(), Defence);
    }
    BoardSounds::Play(BoardSounds::kClearPanel);
}

void IceCagePanel::OnHit() {
    // The flag stays set while any of the cage is left.
    if (Defence == 0) {
        m_Board->m_IsIceCageBoard = false;
    }
    EffectSystem::Instance->IceCageEffect(CellPosition(), Defence);
    BoardSounds::Play(BoardSounds::kClearIceCage);
}

void LollyCagePanel::OnHit() {
    constexpr int kDefenceThatSheds = 2;
    if (Defence == 0) {
        m_Board->m_IsLollyCageBoard = false;
    }
    // The last hit passes 1 and earlier ones 0; with 2 left, the second effect plays on top of
    // this one.
    EffectSystem::Instance->LollyCageEffect(CellPosition(), Defence == 0 ? 1 : 0);
    if (Defence == kDefenceThatSheds) {
        EffectSystem::Instance->LollyCageEffect2(CellPosition(), Defence);
    }
    BoardSounds::Play(BoardSounds::kClearPanel);
}

void FireWallBlockPanel::Create() {
    BoardSounds::Play(BoardSounds::kSpreadBlocker);
}

void FireWallBlockPanel::OnHit() {
    EffectSystem::Instance->IceCreamEffect(CellPosition(), Defence);
    BoardSounds::Play(BoardSounds::kClearItem);
}

} // namespace palq
