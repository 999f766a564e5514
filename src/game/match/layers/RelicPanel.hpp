#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// A shape that several cells share, and that is collected when its last cover goes. Its defence is its SteleType.
class RelicPanel : public Panel {
public:
    /// The anchor comes first.
    std::vector<Ref<Board>> m_ListSteleBoard;

    /// From the anchor to the middle of the shape.
    static Vec3 GetCorrectPos(int steletype);

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Only a cover calls this, and gets no answer.
    void Brust(Ref<Board> arroundRoot, Completion Complete) override;
    void MissionApply() override;

    void SetSteleBoards(int steletype);
};

/// The cover over one cell of a relic.
class RelicHidePanel : public WearingPanel {
public:
    void CheckSteleClear();

private:
    void OnHit() override;
};

} // namespace palq
