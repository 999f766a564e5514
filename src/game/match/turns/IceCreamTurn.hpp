#pragma once

#include "game/match/board/Board.hpp"
#include "game/match/turns/BaseTurn.hpp"

namespace palq {

/// Lets ice cream grow over one more piece every few moves in which none of it was hit.
class IceCreamTurn : public BaseTurn {
public:
    void Step_Init() override;
    void Step_Play() override;

    static Board::List GetCopyPossibleNeighbor(const Board& board);
    static bool isCopyPossible(const Ref<Board>& board);

private:
    /// Counts this move, and says whether it is time to grow.
    bool CountMove();
    void ResetIntervals();
    void Spread();
    void Grow(Panel& source, Board& target);

    /// Moves since the last spread.
    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;
};

} // namespace palq
