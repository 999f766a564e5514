#pragma once

#include "game/match/pieces/Counted.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

/// A coloured piece that its cell turns into a surprise when it bursts.
class MysteryItem : public Counted<MysteryItem, Item> {
public:
    void Brust(Completion Complete, ItemType type) override;
    void CombineBrust(ItemType combinetype, Completion Complete) override;
};

} // namespace palq
