#pragma once

#include "game/match/board/Board.hpp"
#include "game/match/turns/BaseTurn.hpp"

namespace palq {

class JellyFox;

/// Refills the board, finds matches and has them burst, frame by frame until nothing moves.
class MatchingTurn : public BaseTurn {
public:
    /// A match has been found in this frame.
    static inline Static<bool> MatchBrust;

    void Step_Init() override;
    void Step_Process() override;

private:
    /// The shapes of a match, from the weakest. The search tries them from the strongest.
    enum class Shape { Three, Square, RowOfFour, ColumnOfFour, Tee, Corner, Five };

    void DefaultProcess();
    void Drop();
    void AnnounceMatches();
    void EndCascade();

    void CheckMatchCondition(const Board::List& boards);
    void Examine(Board& bd, Shape pass);
    bool HasShape(const Board& bd, Shape pass) const;
    /// When `bd` and its partners have the shape: gathers all of them in list_x and orders the special piece.
    bool SpecailItemCondition(Board& bd, Shape pass);
    void RecordMatch();

    // The gathering animation (MatchingGathering.cpp)
    void SpecialEffect(Ref<Board> bd, const Board::List& cells, const Callback<>& action);
    void FeedFox(JellyFox& fox, const Board::List& cells);
    void GatherInto(Board& target, const Board::List& cells, const Callback<>& action);

    /// Every other frame, neighbouring drop starts change places, so that no side of the board is always served first.
    bool ticTok = true;
    bool ticTok2 = true;
    /// The partners of the cell that was examined last, in its row (or square) and in its column.
    Board::List list_x;
    Board::List list_y;
};

} // namespace palq
