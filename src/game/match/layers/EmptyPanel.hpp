#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

class UIMask;

/// A hole in the board, which hides the pieces that fall across it.
class EmptyPanel : public InertPanel {
public:
    Ref<UIMask> m_Mask;

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
};

} // namespace palq
