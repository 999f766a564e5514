#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// A floor that matches and blasts spread. It is never hit; its sprites are the frames of its growth.
class JamPanel : public Panel {
public:
    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Create() override;
    void MissionApply() override { CountGoal(MissionType::Jam, MissionKind::Jam); }

    Routine JamAnimationClip();
};

} // namespace palq
