#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// Waits for a plain piece of its colour, pulls it in and turns it into a line piece.
class RingPanel : public Panel {
public:
    ColorType m_Color = ColorType::None;

    /// `def` is its colour.
    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Feeds it the piece of `arroundRoot`. The board's hits never reach a ring.
    void Brust(Ref<Board> arroundRoot, Completion Complete) override;

    void SetColorSprite(int def);

private:
    Routine Co_ItemCombine(Ref<Board> arroundRoot);
};

} // namespace palq
