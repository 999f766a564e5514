#pragma once

#include "engine/core/Json.hpp"
#include "wheel/ItemKinds.hpp"

namespace palq {

/// What one sector of the lucky wheel pays: gold, or one item.
struct LuckyWheelPrize {
    int Gold = 0;
    BoostItemType BoostItem = BoostItemType::None;
    PowerItemType PowerItem = PowerItemType::None;

    PALQ_JSON_FIELDS(Gold, BoostItem, PowerItem)
};

/// A spin's prize is owed from the frame that takes its stake to the frame that pays it, and is stored for that time,
/// so that a game that ends in between pays it at its next start.
void OweLuckyWheelPrize(const LuckyWheelPrize& prize);
/// In the frame that pays it.
void SettleLuckyWheelPrize();
/// Pays, once, what a spin that the end of the game cut short still owes.
void PayOwedLuckyWheelPrize();

} // namespace palq
