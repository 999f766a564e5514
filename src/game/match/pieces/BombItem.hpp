#pragma once

#include "game/match/pieces/Item.hpp"

namespace palq {

/// Blasts the cells around it.
class BombItem : public Item {
public:
    void Brust(Completion Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Completion Complete) override;
    void MissionApply() override;
};

} // namespace palq
