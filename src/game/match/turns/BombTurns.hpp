#pragma once

#include "game/match/board/Board.hpp"
#include "game/match/turns/BaseTurn.hpp"

namespace palq {

/// Notes a time bomb that has run out, which loses the level at the goal check.
class TimeBombTurn : public BaseTurn {
public:
    void Step_Play() override;
};

/// Turns each fire bomb that has run out into a plain piece with fire walls around it.
class FireTimeBombTurn : public BaseTurn {
public:
    void Step_Play() override;

    /// Clockwise from the top left.
    static Board::List GetGeneratePossibleNeighbor(const Board& board);
    static bool IsGeneratePossible(const Ref<Board>& board);

private:
    /// Answers how many fire walls will land.
    static int Explode(Board& board);
    Routine LookForMoveAfter(float seconds);
};

} // namespace palq
