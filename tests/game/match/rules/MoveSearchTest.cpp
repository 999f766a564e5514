/*
 * Checks how the match finds possible moves and what it does with the answer: hint one to an idle
 * player, recolour a board that has none, or fail the level when recolouring cannot help. Most
 * boards come from OpenStill, whose filler adds no move to those in the sketch and whose cleared
 * cells stay empty, so the outcome is known exactly. Waits are in game seconds, chosen around the
 * six after which a hint appears.
 */
#include "support/MatchTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoveSearchTest : public MatchTest {
protected:
    // Keeps the order of the list, which the hint checks rely on.
    static std::vector<Cell> CellsOf(const std::vector<Ref<Item>>& items) {
        std::vector<Cell> cells;
        cells.reserve(items.size());
        for (const Ref<Item>& item : items) {
            cells.emplace_back(item->m_Board->X, item->m_Board->Y);
        }
        return cells;
    }
    static std::vector<Cell> Hinted() { return CellsOf(Match().List_HintItem); }
};

TEST_F(MoveSearchTest, TheLowestMoveIsHintedAfterSixSecondsUntilTheNextSwap) {
    OpenStill("board\n r r . r\n board at 0,8\n y y . y\n board at 7,7\n g- g|");
    Wait(5.9f);
    EXPECT_THAT(Hinted(), IsEmpty());
    Wait(0.7f);
    // Three moves are open: red in row 0, yellow in row 8 and a pair of line pieces in row 7. The
    // lowest row wins, even over the pair.
    EXPECT_THAT(Hinted(), ElementsAre(Cell(1, 8), Cell(0, 8), Cell(3, 8)));
    EXPECT_GT(At({3, 8}).m_Item->Object().LocalScale().x, 1.1f);

    Swap({3, 0}, {2, 0});
    EXPECT_THAT(Hinted(), IsEmpty());
    // The swap was made elsewhere on the board, yet the hinted piece must be back at exactly its
    // normal size and not stop in mid-pulse.
    EXPECT_EQ(At({3, 8}).m_Item->Object().LocalScale().x, 1);
}

TEST_F(MoveSearchTest, ACombinationIsAMoveAndIsHintedWhenThereIsNoOther) {
    OpenStill("board at 4,4\n g- r|");
    Wait(6.1f);
    EXPECT_THAT(Hinted(), ElementsAre(Cell(5, 4), Cell(4, 4)));
    Swap({5, 4}, {4, 4});
    // The swap lines up no three of a colour, but combining two special pieces still costs a move.
    EXPECT_EQ(Moves(), 19);
}

TEST_F(MoveSearchTest, TheFocusHoldsHintsBackOnlyWhileAPiecePulses) {
    OpenStill("focus 0,0 8,8\n board\n r r . r");
    Wait(7);
    EXPECT_THAT(CellsOf(Match().List_FocusItem), ElementsAre(Cell(0, 0), Cell(8, 8)));
    // Seven seconds are past the hint's time and a red move exists, so it is the focus that keeps
    // the list empty.
    EXPECT_THAT(Hinted(), IsEmpty());

    OpenStill("focus 8,8\n board\n r r . r\n board at 8,8\n B");
    Wait(7);
    EXPECT_EQ(Hinted().size(), 3U);
}

TEST_F(MoveSearchTest, ADeadBoardIsShuffledInPlace) {
    // The move that is left makes only a square.
    OpenStill("board\n r r g r\n board at 0,7\n y yI F . . g* \n y . y . . .");
    // Kept to show that the shuffle recolours the pieces where they are and does not replace them.
    const Ref<Item> plain = At({8, 8}).m_Item;
    Drag({3, 0}, {2, 0});
    WaitForState(MatchState::Shuffling);
    Settle();

    EXPECT_EQ(Match().MatchState, MatchState::Playing);
    EXPECT_FALSE(Match().ShufflingCheck());
    // 81 cells less F, less the special g* and less the three reds that were cleared leave 76.
    EXPECT_EQ(CountOf(ItemType::Normal), 76);
    EXPECT_EQ(At({8, 8}).m_Item, plain);
    EXPECT_EQ(ColorAt({5, 7}), ColorType::GREEN);
    EXPECT_EQ(Moves(), 19);
}

TEST_F(MoveSearchTest, AStillBoardWithoutAMoveIsRecolouredInItsOwnColours) {
    using enum ColorType;
    // Reads m_Item without a check, so it suits only boards where each cell holds a piece. The set
    // sorts by enum value, which fixes the order expected below.
    const auto colorsOnBoard = [] {
        std::set<ColorType> colors;
        for (const Ref<Board>& board : Match().ListBoard) {
            colors.insert(board->m_Item->m_Color);
        }
        return colors;
    };
    OpenStill("");
    EXPECT_FALSE(Match().ShufflingCheck());
    EXPECT_THAT(colorsOnBoard(), ElementsAre(BLUE, PURPLE, ORANGE));

    OpenStill("colors red, yellow, green, blue");
    EXPECT_THAT(colorsOnBoard(), ElementsAre(RED, YELLOW, GREEN, BLUE));
}

TEST_F(MoveSearchTest, ABoardThatNoShuffleCanMendFailsTheLevel) {
    OpenStill("board\n r r . r F F F F F\n" + WallsUnderTopRow());
    // The match takes three of the four pieces in the top row, and one piece can never make a
    // move.
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Match().Failure, FailureType::ShufflingOver);
    EXPECT_EQ(Match().LastContinueType, ContinueTypes::RestartOnly);

    OpenStill("board\n . . F F F F F F F\n" + WallsUnderTopRow());
    EXPECT_EQ(Match().Failure, FailureType::ShufflingOver);
    // Two pieces cannot either, so the level fails as it opens, and that is counted once.
    EXPECT_EQ(Match().FailureCount, 1);
}

TEST_F(MoveSearchTest, ALevelBeginsWithAMoveAndWithoutAMatch) {
    // The filling is random, so one good board would prove little.
    for (int game = 0; game < 20; ++game) {
        Open("colors 4\n O = Ring\n board at 4,4\n Or");
        ASSERT_FALSE(Match().ShufflingCheck());
        // A red piece right above the red ring would drop into it without a move.
        ASSERT_NE(ColorAt({4, 3}), ColorType::RED);
        for (const Ref<Board>& board : Match().ListBoard) {
            ASSERT_THAT(board->FindMatchesAround(2), IsEmpty());
        }
    }
}

TEST_F(MoveSearchTest, RecolouringEndsWithTooFewColours) {
    // Both colours make a match in the middle cell.
    driver.Start(ParseSketch("colors 2\n spawn Normal none\n board at 2,4\n r- r- . y- y-"));
    app.Step();
    Match().Shuffling();
    Wait(1);
    // A red or a yellow in 4,4 completes three, so no colouring is free of matches. The search has
    // to give up instead of trying forever.
    EXPECT_NE(Match().MatchState, MatchState::Shuffling);
}

} // namespace
} // namespace palq
