/*
 * Breaks a coloured blocker in a single hit if the hit counts. Init turns the defence value into a
 * colour, and Brust compares that colour with the neighbour's piece.
 */
#include "game/match/layers/CrackerPanel.hpp"

#include "engine/core/Log.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

void CrackerPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetColorSprite(def);
}

void CrackerPanel::SetColorSprite(int def) {
    m_Color = ColorOfDefence(def);
    // RED and Rnd are both valid; anything outside falls back to RED.
    if (m_Color < ColorType::RED || m_Color > ColorType::Rnd) {
        Log::Error("Cracker color index is wrong: color is {}", m_Color);
        m_Color = ColorType::RED;
    }
    SetSprite(ToInt(m_Color));
}

void CrackerPanel::Brust(Ref<Board> arroundRoot, Completion Complete) {
    // A null root is a direct hit and counts whatever the colour.
    _ok = !arroundRoot || IsBrokenBy(*arroundRoot);
    if (_ok) {
        // Set to 0 instead of counted down, since `def` carried a colour and not a number of hits.
        Defence = 0;
        EffectSystem::Instance->CrackerEffect(CellPosition(), EffectSystem::GetTextureIndex(m_Color));
        BoardSounds::Play(BoardSounds::kClearPanel);
    }
    Complete(_ok, this);
}

bool CrackerPanel::IsBrokenBy(const Board& neighbor) const {
    if (!neighbor.m_Item) {
        Log::Error("아이템은 무조껀 있을꺼라고 예상했는데 어떻게 타는거지??");
        return false;
    }
    return neighbor.m_Item->m_Color == m_Color;
}

} // namespace palq
