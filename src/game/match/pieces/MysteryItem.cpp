/*
 * Bursts with an effect and a sound, each behind its own flag, then reports completion at once. A
 * combination adds nothing to the base class but that report.
 */
#include "game/match/pieces/MysteryItem.hpp"

#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {

void MysteryItem::Brust(Completion Complete, ItemType /*type*/) {
    if (m_BrustEffect) {
        m_EffectMgr->BrustEffet_NotPiece(m_Board->GetBoardPos(), m_Color);
    }
    if (m_BrustSound) {
        BoardSounds::Play(BoardSounds::kClearItem);
    }
    Complete({});
}

void MysteryItem::CombineBrust(ItemType combinetype, Completion Complete) {
    Item::CombineBrust(combinetype, Complete);
    Complete({});
}

} // namespace palq
