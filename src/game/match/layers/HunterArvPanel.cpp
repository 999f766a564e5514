/*
 * Removes a hunter arrival from its cell, and from the list that all boards share.
 */
#include "game/match/layers/HunterArvPanel.hpp"

#include "game/match/board/Board.hpp"

namespace palq {

void HunterArvPanel::Destroy(Board& board, Ref<HunterArvPanel> panel) {
    board.PanelDestroy(panel);
    board.m_HunterArrive = nullptr;
    std::erase(*Board::m_ListHunterArvPanel, panel);
}

} // namespace palq
