#pragma once

#include "game/match/pieces/Item.hpp"

namespace palq {

/// A small bomb that bursts its four neighbours, and neither combines nor counts for a goal.
class BonusBombItem : public Item {
public:
    void Brust(Completion Complete, ItemType type) override;
};

/// The same along the diagonals.
class BonusCrossItem : public Item {
public:
    void Brust(Completion Complete, ItemType type) override;
};

} // namespace palq
