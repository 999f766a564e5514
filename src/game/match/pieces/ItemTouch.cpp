/*
 * Turns pointer events on pieces into one gesture, held in statics that all pieces share. A press
 * records Swap_A, entering another piece records Swap_B and may start the swap, and a release ends
 * the gesture or drops the fox. TakesTouch guards each step, so a piece outside its cell or a
 * board that takes no touches is passed over.
 */
#include <algorithm>

#include "game/match/board/Board.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/pieces/JellyFox.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {

void Item::ResetGesture() {
    Swap_A = Swap_B = nullptr;
    SwitchStart = false;
    SwitchingTouch = false;
    JellyFox::MBrustJellyFox = nullptr;
    JellyFox::JellyFox_Fly = false;
}

bool Item::CheackNeighbor(const Item& _item) const {
    return std::ranges::any_of(std::array{SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT},
                               [&](SQR_DIR side) {
                                   // Only the four sides count, not diagonals; a side without a
                                   // cell gives an empty reference.
                                   const Ref<Board>& cell = m_Board->Neighbor(side);
                                   return cell && cell->m_Item == &_item;
                               });
}

bool Item::TakesTouch(const PointerEvent& event) const {
    // A copy that flies over the board for show stands in no cell.
    const bool isInCell = m_Board && m_Board->m_Item == this;
    return event.button == PointerButton::Left && isInCell && m_MatchMgr->TakesTouch();
}

void Item::OnPointerDown(const PointerEvent& event) {
    // The last release is not heard when the piece that was pressed has gone in the meantime.
    SwitchStart = false;
    if (!TakesTouch(event)) {
        return;
    }
    (*OnItemClick)(this);
    if (m_MatchMgr->TouchState == TouchState::CashItemUse) {
        m_UIMgr->CashItemUse(*m_Board);
        return;
    }
    Swap_A = this;
    SwitchingTouch = false;
    // In other touch states the press is recorded but cannot grow into a drag.
    SwitchStart = m_MatchMgr->TouchState == TouchState::Switching;
}

void Item::OnPointerEnter(const PointerEvent& event) {
    if (!*SwitchStart || !event.held || !TakesTouch(event) || Swap_A == this) {
        return;
    }
    if (m_MatchMgr->TouchState == TouchState::JellyFoxDrop) {
        // SwitchStart stays set here, so Swap_B follows the touch from piece to piece.
        Swap_B = this;
        SwitchingTouch = true;
    } else if (m_MatchMgr->TouchState == TouchState::Switching && Swap_A->TakesTouch(event) &&
               Swap_A->CheackNeighbor(*this)) {
        Swap_B = this;
        SwitchingTouch = true;
        // Cleared before the swap starts, so one drag cannot start a second one on the next piece
        // that it enters.
        SwitchStart = false;
        m_MatchMgr->Switching(*Swap_A, *Swap_B);
    }
}

void Item::OnPointerUp(const PointerEvent& event) {
    // Precedes the test, so a release on a piece that takes no touch still ends the drag.
    SwitchStart = false;
    if (TakesTouch(event) && m_MatchMgr->TouchState == TouchState::JellyFoxDrop) {
        JellyFox::JellyFoxDrop(*m_Board);
    }
}

} // namespace palq
