#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// The floor tile of a playable cell. At the edge of the board it hides entering pieces, and shows which may come.
class DefaultPanel : public InertPanel {
public:
    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void SetSprite(int def) override;

    void SelectBackgroundSprite();
    void SetMask();
    void SetSpawn();
};

} // namespace palq
