/*
 * Follows one turn from the swap to the next wait: special pieces, falling pieces that match
 * again, and the things a match or a fall sets off, such as jam, foxes, food, rings and bread.
 * OpenQuiet lays out the sketch on a board meant to add nothing by itself, so scores and goal
 * counts can be given exactly. PlayIdleMove spends a move away from what is being tested, and
 * BeginIdleMove starts one without waiting for its end.
 */
#include "game/match/pieces/JellyFox.hpp"
#include "support/QuietMatchTest.hpp"

namespace palq {
namespace {

using Matching = QuietMatchTest;

TEST_F(Matching, EachShapeMakesItsSpecialWhereThePieceWasMoved) {
    struct Shape {
        std::string_view picture;
        Cell from;
        ItemType special;
        int size;
    };
    // The pictures start at 2,3, so the gap in their second row, third column is this cell.
    constexpr Cell kTo{4, 4};
    // The longest line decides: five in a row give a Rainbow even with a column attached, and a
    // Bomb needs a row and a column of three.
    for (const auto& [picture, from, special, size] : std::vector<Shape>{
             {". . r . .\n r r . r r", {4, 3}, ItemType::Rainbow, 5},
             {". . r . .\n r r . r r\n . . r . .\n . . r . .", {4, 3}, ItemType::Rainbow, 7},
             {". . r . .\n r r . . .\n . . r . .\n . . r . .", {4, 3}, ItemType::Bomb, 5},
             {". . r . .\n . r . r .\n . . r . .\n . . r . .", {4, 3}, ItemType::Line_C, 5},
             {". . r . .\n r r . r .", {4, 3}, ItemType::Line_Y, 4},
             {". . r . .\n . r . . .\n . . r . .\n . . r . .", {3, 4}, ItemType::Line_X, 4},
             {". . r . .\n . r . . .\n . r r . .", {4, 3}, ItemType::Butterfly, 4},
         }) {
        SCOPED_TRACE(picture);
        // Large enough to stay open: the biggest shape, of 7, leaves 99 - 7 - 1 = 91.
        OpenQuiet(fmt::format("goals Red 99\nboard at 2,3\n{}", picture));
        Drag(from, kTo);
        app.WaitUntil("the special piece", [special] { return CountOf(special) == 1; });

        EXPECT_EQ(TypeAt(kTo), special);
        EXPECT_EQ(ColorAt(kTo), special == ItemType::Rainbow ? ColorType::None : ColorType::RED);
        // The piece that becomes the special counts twice.
        EXPECT_EQ(GoalLeft(MissionKind::Red), 99 - size - 1);
        EXPECT_EQ(Moves(), 19);
    }
}

TEST_F(Matching, APieceThatLandsMatchesAgainForMorePoints) {
    OpenQuiet(R"(goals Red 9, Green 9
                 board at 0,7
                 . . g . .
                 r r g r g)");
    // Row 8 becomes r r r g g. The reds go, the green above 2,8 falls into the gap and completes g
    // g g.
    Swap({3, 8}, {2, 8});

    EXPECT_EQ(GoalLeft(MissionKind::Red), 6);
    EXPECT_EQ(GoalLeft(MissionKind::Green), 6);
    // Three pieces at 20 points each, doubled in the first wave and tripled in the second: 120 +
    // 180 = 300.
    EXPECT_EQ(Match().GameScore, 3 * 20 * 2 + 3 * 20 * 3);
    EXPECT_EQ(Moves(), 19);
}

TEST_F(Matching, ASpecialGoesToAPartnerWhenTheMovedPieceCannotCarryIt) {
    OpenQuiet(R"(board at 2,0
                 r r . r
                 . . r? .)");
    // The row of four is complete, but r? cannot turn into a line piece, so its neighbour at 3,0
    // does.
    Drag({4, 1}, {4, 0});
    app.WaitUntil(
        "the line piece", [] { return CountOf(ItemType::Line_Y) == 1 && TypeAt({3, 0}) == ItemType::Line_Y; }, 1);
}

TEST_F(Matching, AMatchThatTouchesJamSpreadsIt) {
    OpenQuiet("goals Jam\nboard\n.J");
    const int before = GoalLeft(MissionKind::Jam);
    PlayIdleMove();

    EXPECT_EQ(CountOfLayers(PanelType::Jam), 3);
    // Jam grows from one cell to three, and only the two new ones count.
    EXPECT_EQ(GoalLeft(MissionKind::Jam), before - 2);
}

TEST_F(Matching, AFoxEatsItsMatchUntilItIsFull) {
    // The fox stands in for the first red of the row and eats the other two. At 11 it is full, and
    // the count stays there although the pieces are still cleared.
    for (const auto [eaten, expected] : {std::pair(0, 2), std::pair(11, 11)}) {
        OpenQuiet("X = JellyFox\nboard\nrX r . r");
        JellyFox& fox = *At({0, 0}).m_Item.As<JellyFox>();
        fox.CopyJellyFox(eaten);
        Swap({3, 0}, {2, 0});

        // The same object is still in its cell, so the fox was not cleared with its match.
        EXPECT_EQ(At({0, 0}).m_Item, &fox);
        EXPECT_EQ(TypeAt({1, 0}), ItemType::None);
        EXPECT_EQ(fox.m_EatCnt, expected);
    }
}

TEST_F(Matching, FoodIsCollectedOnceItHasLandedOnAnArrival) {
    OpenQuiet("goals MintCake 2\nM = Misson_Food3\nboard at 1,7\nM\nV");
    EXPECT_EQ(GoalLeft(MissionKind::MintCake), 2);
    // Opens the arrival cell, so that the food above falls into it. Lying one cell higher had not
    // counted.
    Remove({1, 8});

    EXPECT_EQ(GoalLeft(MissionKind::MintCake), 1);
    EXPECT_EQ(TypeAt({1, 8}), ItemType::Normal);
}

TEST_F(Matching, ARingTakesOnlyAPlainPieceOfItsColour) {
    OpenQuiet("O = Ring\nboard at 1,3\ng\ng*\nr\ngO");
    // The special g* lands above the green ring first and is refused despite its colour. Removing
    // it brings down the plain green, which the ring takes and turns into a line piece.
    Remove({1, 5});
    EXPECT_TRUE(At({1, 6}).m_IsRingBoard);
    Remove({1, 5});

    EXPECT_FALSE(At({1, 6}).m_IsRingBoard);
    EXPECT_THAT(TypeAt({1, 6}), testing::AnyOf(ItemType::Line_X, ItemType::Line_Y));
    EXPECT_EQ(ColorAt({1, 6}), ColorType::GREEN);
}

TEST_F(Matching, TheLastMoveWaitsForTheCombineBreadToBurst) {
    OpenQuiet(R"(moves 1
                 C = CombineBread 1
                 D = CombineBread 2
                 board at 0,1
                 D . . . . . . C)");
    EXPECT_EQ(CountOfLayers(PanelType::CombineBread), 2);
    PlayIdleMove();

    // The level has no moves left after this one, but the fail is declared only once the bread has
    // burst.
    EXPECT_EQ(Match().MatchState, MatchState::GameFail);
    EXPECT_EQ(CountOfLayers(PanelType::CombineBread), 0);
}

TEST_F(Matching, ASettledBoardWithoutMechanicsWaitsTwoFramesLater) {
    OpenQuiet("");
    BeginIdleMove();
    // The last two steps before the wait have nothing to do here and must take one frame each. A
    // longer stay would delay the player after every move.
    WaitForStep(StepType::BearJump);
    app.Step();
    EXPECT_EQ(Match().StepType, StepType::HunterJump);
    app.Step();
    EXPECT_EQ(Match().StepType, StepType::Wait);
}

} // namespace
} // namespace palq
