/*
 * Plays single swaps by touch and checks what follows: the special pieces made, score and goals,
 * refused swaps, touches at bad moments and a restart in mid-turn. Swap lets the board settle,
 * while Drag returns earlier, so tests that look into a running turn use Drag and then wait or
 * settle themselves. Many boards hold a second, yellow move, because a board left without one
 * would be shuffled and spoil the checks.
 */
#include "game/core/save/AmountCaps.hpp"
#include "support/HeardClips.hpp"
#include "support/MatchTest.hpp"

namespace palq {
namespace {

using SwapTest = MatchTest;

/// A move in the top left corner, and a spare one that keeps the board from being shuffled afterwards.
constexpr std::string_view kTwoMoves = "board\n r r . r\n board at 0,8\n y y . y\n";

TEST_F(SwapTest, EachShapeMakesItsSpecialPiece) {
    struct Case {
        const char* picture;
        Cell from;
        Cell to;
        ItemType made;
    };
    // The cells are board positions, the same as in the picture, whose corner is 0,0. Four in a
    // row completed from below make a Line_Y, and four in a column completed from the side make a
    // Line_X.
    const std::array<Case, 6> cases{{
        {"r r . r r \n . . r . .", {2, 1}, {2, 0}, ItemType::Rainbow},
        {"r . . \n r . . \n . r r \n r . .", {0, 3}, {0, 2}, ItemType::Bomb},
        {". r . \n . r . \n r . r \n . r .", {1, 3}, {1, 2}, ItemType::Line_C},
        {"r r . r \n . . r .", {2, 1}, {2, 0}, ItemType::Line_Y},
        {"r . \n r . \n . r \n r .", {1, 2}, {0, 2}, ItemType::Line_X},
        {"r r . \n r . r", {2, 1}, {1, 1}, ItemType::Butterfly},
    }};
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.picture);
        OpenStill(fmt::format("board at 0,8\n y y . y\n board\n{}", shape.picture));
        Swap(shape.from, shape.to);
        EXPECT_EQ(CountOf(shape.made), 1);
        EXPECT_EQ(Moves(), 19);
    }
}

TEST_F(SwapTest, APieceAmongFoxesMakesNoSpecialThatWouldMatchThemForever) {
    OpenStill("X = JellyFox red\n board\n X X . X\n . . r .\n board at 0,8\n y y . y");
    Swap({2, 1}, {2, 0});
    // Four in a row would normally leave a line piece here. The cell is empty instead, and it
    // stays so because this board does not refill.
    EXPECT_EQ(TypeAt({2, 0}), ItemType::None);
}

TEST_F(SwapTest, ASwapWithoutAMatchReturnsAndCostsNothing) {
    OpenStill(fmt::format("{}T = TimeBomb\n board at 8,4\n T", kTwoMoves));
    const std::string before = DrawBoard();
    // Lets the opening pass, so that only sounds of the swap are heard.
    Wait(1);
    HeardClips heard;

    Drag({4, 4}, {5, 4});
    // The cancel sound belongs to the way back, so it must not play as the swap sets out.
    EXPECT_EQ(heard.Count("AFX_LevelSwapItem_Cancel"), 0);
    Settle();

    EXPECT_THAT(heard.Names(), testing::ElementsAre("AFX_LevelSwapItem", "AFX_LevelSwapItem_Cancel"));
    EXPECT_EQ(DrawBoard(), before);
    EXPECT_EQ(Moves(), 20);
    // A refused swap is not a move, so the bomb does not count down either.
    EXPECT_EQ(At({8, 4}).m_Item->m_Value, 15);
}

TEST_F(SwapTest, ACagedPieceDoesNotMove) {
    OpenStill("board\n r r . rL\n board at 0,8\n y y . y");
    Wait(1);
    HeardClips heard;
    // Tried from both sides: the caged piece as the one dragged, then as the one it would change
    // places with. Not even the swap sound plays.
    Swap({3, 0}, {2, 0});
    Swap({2, 0}, {3, 0});
    EXPECT_THAT(heard.Names(), testing::IsEmpty());
    EXPECT_EQ(Moves(), 20);
}

TEST_F(SwapTest, AMatchScoresAndCountsForItsGoals) {
    OpenStill(fmt::format("goals Red 10, Score 100\n{}", kTwoMoves));
    Swap({2, 0}, {3, 0});
    EXPECT_GE(Match().GameScore, 60);
    // The Score goal falls by the points made, whatever their number, while Red falls by the three
    // pieces: 10 - 3 = 7.
    EXPECT_EQ(GoalLeft(MissionKind::Score), 100 - Match().GameScore);
    EXPECT_EQ(GoalLeft(MissionKind::Red), 7);
    EXPECT_EQ(Match().ComboCount, 1);
}

TEST_F(SwapTest, TheScoreStopsAtItsCapWhateverTheCombo) {
    OpenStill(fmt::format("goals Red 10\n{}", kTwoMoves));
    Match().GameScore = kMostScore - 10;
    // Only 10 points fit below the cap, and a match is worth at least 60. Multiplied by this combo
    // they would be far beyond a 32-bit int, so the cap has to hold before the sum wraps.
    Match().ComboCount = 1'000'000'000;
    Swap({2, 0}, {3, 0});
    EXPECT_EQ(Match().GameScore, kMostScore);
}

TEST_F(SwapTest, TouchesDuringASwapAreIgnored) {
    // The first cell is part of the running swap. The second would make the yellow match if it
    // were let through.
    for (const Cell second : {Cell(2, 0), Cell(3, 8)}) {
        OpenStill(kTwoMoves);
        Drag({3, 0}, {2, 0});
        Drag(second, second - Cell(1, 0));
        Settle();
        EXPECT_EQ(Moves(), 19);
        // 81 cells less the three cleared, so only one match took place.
        EXPECT_EQ(CountOf(ItemType::Normal), 78);
    }
}

TEST_F(SwapTest, ATouchThatEndsWhileTheBoardMovesDoesNotBlockTheNext) {
    OpenStill(kTwoMoves);
    app.Send(input::Press{MatchDriver::ScreenPoint({5, 5})});
    // The touch begins on a waiting board and ends on a busy one. If it were still held
    // afterwards, the next swap would not start.
    Match().SetStep(StepType::Matching);
    app.Send(input::Release{});
    Settle();

    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Moves(), 19);
}

TEST_F(SwapTest, ALongCascadeIsACombo) {
    OpenStill(kTwoMoves);
    // Two waves are too few for the text and three are enough. Showing it sets the count back to
    // 1, without which the second round would start too high.
    for (const int waves : {2, 3}) {
        for (int wave = 0; wave < waves; ++wave) {
            Match().ComboPlus(false);
        }
        Match().ComboText();
        EXPECT_EQ(Match().IsShowComboText, waves == 3);
        EXPECT_EQ(Match().ComboCount, 1);
    }
}

TEST_F(SwapTest, ARestartAtAnyMomentLeavesTheNewBoardAlone) {
    const std::array busyBoards = {
        "goals Red 50\n board at 3,4\n @ @",
        "goals Red 50\n board at 3,4\n @ r-",
        "goals Red 50\n board at 3,4\n r* r%",
        "G = Ghost\n board at 3,4\n G r",
        "goals Red 1\n board at 3,4\n r- r|",
        "T = TimeBomb\n set TimeBomb_FirstCount 1\n board at 3,4\n r- r| \n board\n T",
        "belt 0,8 8,8\n E = JellyBear\n C = Chameleon\n board at 3,4\n r- r|\n board at 0,6\n E C",
    };
    const std::string calm = fmt::format("goals Red 5\n{}", kTwoMoves);
    OpenStill(calm);
    // The still filling is the same each time, so a later opening can be compared with this
    // drawing.
    const std::string untouched = DrawBoard();

    for (const char* sketch : busyBoards) {
        // The moments range from the swap itself to late in the turn, so that different delayed
        // work is pending when the match ends.
        for (const float seconds : {0.05f, 0.3f, 0.9f, 1.6f, 2.4f}) {
            SCOPED_TRACE(fmt::format("{} s into {}", seconds, sketch));
            Open(sketch);
            Drag({3, 4}, {4, 4});
            Wait(seconds);
            Match().EndGame();
            OpenStill(calm);
            // Longer than the latest moment above, so that anything left over from the old match
            // would have shown itself.
            Wait(3);

            ASSERT_TRUE(MatchDriver::IsResting());
            ASSERT_EQ(DrawBoard(), untouched);
            ASSERT_EQ(Match().GameScore, 0);
            // A piece of the old match that still burst would lower this count.
            ASSERT_EQ(Goals().List_MsInfo_UI.at(0).count, 5);
        }
    }
}

} // namespace
} // namespace palq
