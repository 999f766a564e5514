#include "game/match/pieces/KeyItem.hpp"

#include <ranges>

#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/layers/BottleCagePanel.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {

void KeyItem::Brust(Completion Complete, ItemType /*type*/) {
    if (m_BrustEffect) {
        m_EffectMgr->BrustEffect(m_Board->GetBoardPos(), m_Color);
    }
    if (m_BrustSound) {
        BoardSounds::Play(BoardSounds::kClearItem);
    }
    BottleBrust();
    Complete({});
}

void KeyItem::BottleBrust() {
    // A copy, as a cage leaves the list when this is the last key that it needs.
    const auto cages = *Board::m_ListBottlePanel;
    for (const Ref<BottleCagePanel>& cage : cages | std::views::reverse) {
        cage->BottleBrust(*this);
    }
}

} // namespace palq
