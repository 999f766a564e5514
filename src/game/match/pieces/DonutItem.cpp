/*
 * Shows the effects and reports the piece destroyed within the same call, so one burst is enough
 * to collect it.
 */
#include "game/match/pieces/DonutItem.hpp"

#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {

void DonutItem::Brust(Completion Complete, ItemType type) {
    m_EffectMgr->DonutEffect(m_Board->GetBoardPos());
    ShowBlast(type, ColorType::None);
    BoardSounds::Play(BoardSounds::kClearItem);
    Complete({});
}

} // namespace palq
