#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// A blocker that breaks at a direct hit, or at the burst of a neighbour of its own colour.
class CrackerPanel : public Panel {
public:
    ColorType m_Color = ColorType::None;
    /// Whether the last hit counted.
    bool _ok = false;

    /// `def` is its colour.
    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Ref<Board> arroundRoot, Completion Complete) override;
    void MissionApply() override { CountGoal(MissionType::OrderN, MissionKind::Cracker); }

    void SetColorSprite(int def);

private:
    bool IsBrokenBy(const Board& neighbor) const;
};

} // namespace palq
