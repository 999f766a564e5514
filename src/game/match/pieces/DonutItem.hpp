#pragma once

#include "game/match/pieces/Counted.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

/// Is collected by a burst beside it.
class DonutItem : public Counted<DonutItem, Item> {
public:
    void Brust(Completion Complete, ItemType type) override;
    void MissionApply() override { CountGoal(MissionType::OrderN, MissionKind::Donut); }
};

} // namespace palq
