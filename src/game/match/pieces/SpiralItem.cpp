/*
 * Bursts the piece with its own effect and the common clearing sound, then reports completion at
 * once.
 */
#include "game/match/pieces/SpiralItem.hpp"

#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {

void SpiralItem::Brust(Completion Complete, ItemType /*type*/) {
    m_EffectMgr->SpiralEffect(m_Board->GetBoardPos());
    BoardSounds::Play(BoardSounds::kClearItem);
    Complete({});
}

} // namespace palq
