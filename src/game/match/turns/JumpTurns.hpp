#pragma once

#include <vector>

#include "game/match/turns/BaseTurn.hpp"

namespace palq {

class Board;
class Item;
enum class ItemType;

/// A step in which each creature of one kind climbs one cell against the gravity.
class JumpTurn : public BaseTurn {
public:
    void Step_Init() override;

protected:
    void Climb(ItemType kind);
    /// The creature in the cell can climb no further.
    virtual void Arrive(Board& board) = 0;
    virtual void Jump(Board& board, Board& top_board, const Callback<>& complete) = 0;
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
    void Arrive(Board& board) override;
    void Jump(Board& board, Board& top_board, const Callback<>& complete) override;
};

/// Hunters climb, and leave a block or a piece behind at the top.
class HunterJumpTurn : public JumpTurn {
public:
    void Step_Play() override;
    void Step_Process() override;

private:
    void Arrive(Board& board) override;
    void Jump(Board& board, Board& top_board, const Callback<>& complete) override;
    void HunterGrabAnimation(Board& board, const Callback<>& complete);
};

} // namespace palq
