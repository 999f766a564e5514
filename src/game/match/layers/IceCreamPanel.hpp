#pragma once

#include "game/match/layers/Panel.hpp"
#include "game/match/pieces/Counted.hpp"

namespace palq {

/// A blocker that spreads on the moves in which none of it is hit.
class IceCreamPanel : public Counted<IceCreamPanel, WearingPanel> {
public:
    /// Some was hit since the last IceCream step.
    static inline Static<bool> m_IceCreamBrust;

    void Create() override;
    void MissionApply() override { CountGoal(MissionType::IceCream, MissionKind::IceCream); }

private:
    void OnHit() override;
};

} // namespace palq
