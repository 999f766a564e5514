#pragma once

#include "game/match/pieces/Counted.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

/// Opens a little with each hit, and is collected by the last.
class ClamItem : public Counted<ClamItem, Item> {
public:
    // Set by the template.
    int InitDurability = 3;
    /// Indexed by the durability minus 1.
    std::vector<Sprite> Sprites;

    int durability = InitDurability;

    void Init(Board& board, ItemType type, ColorType color, int val, bool copy) override;
    void Brust(Completion Complete, ItemType type) override;
    void MissionApply() override;

    void SetDurability(int value);
};

} // namespace palq
