#pragma once

#include "game/match/pieces/Counted.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

/// A coloured piece whose burst opens every bottle cage by one step.
class KeyItem : public Counted<KeyItem, Item> {
public:
    void Brust(Completion Complete, ItemType type) override;
    void BottleBrust();
};

} // namespace palq
