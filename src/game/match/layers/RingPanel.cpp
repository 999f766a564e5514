/*
 * Turns the piece fed to the ring into a line piece of the ring's colour. Brust answers at once
 * and leaves the work to Co_ItemCombine, which brings the piece into the ring's cell, waits for
 * its movement to end, generates the line piece and removes the ring.
 */
#include "game/match/layers/RingPanel.hpp"

#include <array>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {

void RingPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetColorSprite(def);
}

void RingPanel::SetColorSprite(int def) {
    m_Color = ColorOfDefence(def);
    const bool hasSprite = ToInt(m_Color) >= 1 && ToInt(m_Color) <= std::ssize(List_Sprite);
    if (!hasSprite) {
        Log::Error("Ring color index is wrong: color is {}", m_Color);
    }
    // A wrong colour falls back to the first sprite only in the picture; m_Color keeps it, and the
    // line piece is generated with it.
    SetSprite(hasSprite ? ToInt(m_Color) : 1);
}

void RingPanel::Brust(Ref<Board> arroundRoot, Completion Complete) {
    StartRoutine(Co_ItemCombine(std::move(arroundRoot)));
    Complete(true, this);
}

Routine RingPanel::Co_ItemCombine(Ref<Board> arroundRoot) {
    Board& cell = *m_Board;
    cell.m_ItemBrusting = true;
    cell.ItemDrop(*arroundRoot, false);
    while (cell.m_DropAnim) {
        co_await NextFrame();
    }

    EffectSystem::Instance->ItemChangeEffect(CellPosition());
    cell.GenItem(Random::Pick(std::array{ItemType::Line_X, ItemType::Line_Y}), m_Color);
    cell.MatchMgr->ShowScoreText(DestoryScore, cell, m_Color);
    cell.m_MatchingCheck = true;
    cell.m_ItemBrusting = false;
    // Comes last, since it removes the layer that this routine belongs to.
    cell.PanelDestroy(this);
}

} // namespace palq
