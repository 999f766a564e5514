#pragma once

#include "game/match/turns/BaseTurn.hpp"

namespace palq {

class Board;
enum class ItemType;

/// A step in which each creature of one kind climbs one cell against the gravity.
class JumpTurn : public BaseTurn {
public:
    void Step_Init() override;

protected:
    /// Given a creature's cell, the cell that it goes to, and what to call when it has landed.
    using Jump = Callback<Board&, Board&, Callback<>>;

    /// `arrive` is given the cell of each creature that can climb no further.
    void Climb(ItemType kind, const Jump& jump, const Callback<Board&>& arrive);
    /// Exchanges the two cells' pieces. The jumper begins to widen again after `widenAtSeconds`.
    void ChangePlaces(Board& board, Board& top_board, float widenAtSeconds, const Callback<>& complete);

    int JumpCnt = 0;
};

/// Bears climb, and turn into plain pieces at the top or once their goal is met.
class BearJumpTurn : public JumpTurn {
public:
    void Step_Play() override;
    void Step_Process() override;

private:
    static void TurnPlain(Board& board);
    void JellyBearJump(Board& board, Board& top_board, const Callback<>& complete);
};

/// Hunters climb, and leave a block or a piece behind at the top.
class HunterJumpTurn : public JumpTurn {
public:
    void Step_Play() override;
    void Step_Process() override;

private:
    void Arrive(Board& board);
    void HunterJump(Board& board, Board& top_board, const Callback<>& complete);
    void HunterGrabAnimation(Board& board, const Callback<>& complete);
};

} // namespace palq
