#include "game/match/layers/EmptyPanel.hpp"

#include "game/match/layers/UIMask.hpp"
#include "game/match/rules/MatchDefines.hpp"

namespace palq {

void EmptyPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_Mask = Object().GetInChildren<UIMask>(IncludeInactive::Yes);
    // Half of its depth in front of the pieces, wherever the layer itself lies.
    const float z = m_Mask->depth / 2 - Object().LocalPosition().z;
    m_Mask->Object().SetLocalPosition({-MatchDefines::TileWidth / 2, -MatchDefines::TileHeight / 2, z});
    m_Mask->Object().SetActive(true);
}

} // namespace palq
