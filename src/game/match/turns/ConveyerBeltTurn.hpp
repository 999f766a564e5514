#pragma once

#include "game/match/turns/BaseTurn.hpp"

namespace palq {

/// Moves every belt one place.
class ConveyerBeltTurn : public BaseTurn {
public:
    void Step_Play() override;
    void Step_Process() override;

private:
    int MoveCnt = 0;
};

} // namespace palq
