#include "game/match/layers/WarpPanels.hpp"

#include "engine/motion/ParticleSystem.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace palq {

void WarpPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    constexpr float kFaintestRing = 0.7f;
    constexpr float kBrightestRing = 0.95f;
    // Behind the pieces of the board, and in front of those that are passing through.
    constexpr float kMaskZ = 0.01f;

    Panel::Init(board, type, def, val, addInfo);
    m_SpriteRender->Sprite = List_Sprite.at(Value);
    const Color color = Colors.at(Value);
    Cylinder->StartColor = color;
    UpwardRings->StartColor = {color.WithAlpha(kFaintestRing), color.WithAlpha(kBrightestRing)};
    Mask->Depth = Object().LocalPosition().z - kMaskZ;
}

} // namespace palq
