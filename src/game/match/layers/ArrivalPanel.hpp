#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// Marks the edge of a cell at which a kind of piece leaves the board.
class ArrivalPanel : public InertPanel {
public:
    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Squashes under the arriving piece, and springs back.
    void ArvAnim();
};

} // namespace palq
