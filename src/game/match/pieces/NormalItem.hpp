/*
 * Declares the piece whose score can grow with the combo and whose goals are counted by its
 * colour.
 */
#pragma once

#include "game/match/pieces/Item.hpp"

namespace palq {

/// The plain coloured piece.
class NormalItem : public Item {
public:
    int GetDestroyScore(bool combo) const override;
    void Brust(Completion Complete, ItemType type) override;
    void CombineBrust(ItemType combinetype, Completion Complete) override;
    void MissionApply() override;
};

} // namespace palq
