#pragma once

#include "game/match/turns/BaseTurn.hpp"

/// Steps that are in no table of the match controller.
namespace palq {

/// Refills once from the bottom row, and then matches.
class DropTurn : public BaseTurn {
public:
    void Step_Process() override;
};

class CheckTurn : public BaseTurn {};

class ParentItemTurn : public BaseTurn {};

} // namespace palq
