#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// A blocker that leaves a piece, drawn by the level's tree weights, when it is felled.
class S_TreePanel : public WearingPanel {
public:
    void MissionApply() override { CountGoal(MissionType::OrderN, MissionKind::S_Tree); }
    void S_TreeItemCreate();

private:
    void OnHit() override;
};

} // namespace palq
