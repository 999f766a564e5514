#pragma once

#include "game/match/pieces/Counted.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

/// Is collected by a burst beside it, and stops line blasts.
class SpiralItem : public Counted<SpiralItem, Item> {
public:
    void Brust(Completion Complete, ItemType type) override;
    void MissionApply() override { CountGoal(MissionType::OrderN, MissionKind::Spiral); }
};

} // namespace palq
