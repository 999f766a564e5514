#pragma once

#include "game/match/turns/BaseTurn.hpp"

namespace palq {

/// Waits for the player's move, with hints and gravity arrows; starts a shuffle when there is no move.
class WaitTurn : public BaseTurn {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    void ShowGravity();

    /// The level's first wait is still to come.
    bool focuscheck = false;
    /// The log has told that the board takes a move, once in each wait.
    bool toldTakesTouch = false;
    float hinttime = 0;
    float GravityShowTime = 0;
};

} // namespace palq
