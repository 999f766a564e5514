#pragma once

#include "game/match/pieces/Counted.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

/// Is collected by being brought down to an arrival point.
class FoodItem : public Counted<FoodItem, Item> {
public:
    void Brust(Completion Complete, ItemType /*type*/) override { Complete({}); }
    void Take(Callback<> Complete) override;
    void MissionApply() override;
};

} // namespace palq
