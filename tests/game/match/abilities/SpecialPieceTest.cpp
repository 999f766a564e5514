/*
 * Sets off single special pieces and checks the shape and pace of their blasts, what stops them,
 * how they carry jam, and which cell a butterfly picks. Most tests sketch a board, trigger one
 * piece with SetOff and read the burst frames or the layers afterwards. The last one asks the
 * target choice directly, without a flight, and draws repeatedly because several cells can be
 * equally good.
 */
#include <set>

#include "AbilityTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using SpecialPiece = AbilityTest;

TEST_F(SpecialPiece, EachBurstsItsShapeAtItsPace) {
    struct Case {
        const char* piece;
        int cells;
        Cell farthest;
        int frame;
    };
    for (const Case& test :
         {Case{"Line_X", 9, {0, 4}, 15}, Case{"Line_Y", 9, {4, 8}, 15}, Case{"Line_C", 17, {8, 8}, 15},
          Case{"Bomb", 9, {5, 5}, 36}, Case{"BonusBomb", 5, {4, 5}, 18}, Case{"BonusCross", 17, {0, 8}, 27}}) {
        SCOPED_TRACE(test.piece);
        OpenWith(fmt::format("S = red {}\nboard at 4,4\nS", test.piece));
        SetOff(kCentre);
        // The watch lasts just as long as the farthest cell needs, so the count also proves that
        // the rest of the shape has burst by then.
        const BurstTimes bursts = Watch(static_cast<float>(test.frame * kFrameSeconds));
        EXPECT_EQ(bursts.Count(), test.cells);
        EXPECT_EQ(bursts.FrameOf(test.farthest), test.frame);
        Settle();
    }
}

TEST_F(SpecialPiece, ASpiralOrATreeAbsorbsAShot) {
    OpenWith(R"(S = Spiral
                T = S_Tree 3
                board at 0,4
                . . S . r- . T . .)");
    // The line starts at column 4. The spiral at column 2 is burst but shields column 1, and the
    // tree at column 6 loses a layer but shields column 7.
    SetOff(kCentre);
    const BurstTimes bursts = Watch(0.35f);
    EXPECT_GE(bursts.FrameOf({2, 4}), 0);
    EXPECT_EQ(bursts.FrameOf({1, 4}), -1);
    EXPECT_EQ(bursts.FrameOf({7, 4}), -1);
    EXPECT_LT(DefenceAt({6, 4}, PanelType::S_Tree), 3);
}

TEST_F(SpecialPiece, AShotCarriesJamAcrossHolesAsFarAsTheFirstBlocker) {
    OpenWith(R"(board at 0,4
                . # . . r-J . B2 . .)");
    SetOff(kCentre);
    Wait(0.35f);
    // One character for each column. The shot starts on jam at column 4, crosses the hole at
    // column 1, which takes none, to reach column 0, and stops at the bread at column 6, giving
    // J.JJJJ...
    std::string jam;
    for (int x = 0; x < MatchDefines::MaxX; ++x) {
        jam += At({x, 4}).m_IsJamBoard ? 'J' : '.';
    }
    EXPECT_EQ(jam, "J.JJJJ...");
}

TEST_F(SpecialPiece, AColourBombTakesOneWholeColour) {
    for (const bool lasers : {false, true}) {
        SCOPED_TRACE(lasers);
        OpenWith(R"(board at 3,4
                    r @ . . r
                    board at 0,8
                    r . r)");
        if (lasers) {
            ShowLasers();
        }
        Drag(kLeftOfCentre, kCentre);
        const BurstTimes bursts = Watch(1.4f);
        // Four reds and the bomb itself.
        EXPECT_EQ(bursts.Count(), 5);
        EXPECT_EQ(bursts.FrameOf({0, 8}), lasers ? 0 : 30);
        Settle();
        EXPECT_EQ(CountOfColor(ColorType::RED), 0);
        EXPECT_EQ(CountOf(ItemType::Rainbow), 0);
    }
}

TEST_F(SpecialPiece, AButterflyReservesItsTargetAndHitsItOnArrival) {
    OpenWith(R"(goals Bread
                board at 0,8
                B3 . . . r%)");
    SetOff({4, 8});
    Wait(1);
    // One second into the flight the target is reserved but still whole; the layer goes only
    // within the following 0.55 seconds.
    EXPECT_THAT(Reserved(), ElementsAre(Cell{0, 8}));
    EXPECT_EQ(DefenceAt({0, 8}, PanelType::Bread_Block), 3);
    Wait(0.55f);
    EXPECT_EQ(DefenceAt({0, 8}, PanelType::Bread_Block), 2);
    Settle();
}

TEST_F(SpecialPiece, AButterflyFromJamTakesItToACellThatHasNone) {
    OpenWith("goals Jam, Red 9\nboard at 0,8\nrJ . . . y%J");
    SetOff({4, 8});
    // Must hold before front() is called, which is undefined on an empty container.
    ASSERT_EQ(Reserved().size(), 1U);
    // Kept as a reference to the cell, so that the same cell can be checked after the flight,
    // whatever has become of the reservation.
    const Board& target = At(Reserved().front());
    EXPECT_FALSE(target.m_IsJamBoard);
    Wait(1.55f);
    EXPECT_TRUE(target.m_IsJamBoard);
}

TEST_F(SpecialPiece, AButterflyChoosesTheMostUsefulCell) {
    struct Case {
        const char* why;
        const char* sketch;
        // Columns of row 8 that may be chosen. Each of them has to turn up and no other may.
        std::set<int> columns;
    };
    // Each sketch sets a preferred cell against a lesser one. The first two differ only in the
    // bomb's starting count: at 5 it comes before the wafer, at 6 the wafer wins.
    const Case cases[] = {
        {"an urgent bomb before any goal", "goals Wafer\nset TimeBomb_FirstCount 5\nboard at 0,8\nW rT", {1}},
        {"a bomb that can wait", "goals Wafer\nset TimeBomb_FirstCount 6\nboard at 0,8\nW rT", {0}},
        {"wafers before other goals", "goals Bread, Wafer\nboard at 0,8\nB W . W", {1, 3}},
        {"relics before wafers", "goals Wafer\nboard at 0,8\nW R R", {1, 2}},
        {"the cell under a food", "goals Bread, Hamburger 1\nboard at 0,7\n. . H\nB . .", {2}},
        {"the other goals alike", "goals Bread, Red 9\nboard at 0,8\nB . r . W", {0, 2}},
        {"jam only from jam", "goals Jam, Bread\nboard at 0,8\nB J", {0}},
        {"a key, though no goal", "board at 0,8\nB . yK", {2}},
        {"any layer before a piece", "board at 0,8\n. . . B", {3}},
        {"not into a bottle", "goals Red 9\nboard at 0,8\nrO . r", {2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.why);
        OpenWith(
            fmt::format("T = TimeBomb\nR = Relic 2x1\nH = Misson_Food6\nK = Key\nO = Bottle_Cage 2\n{}", test.sketch));
        std::set<int> columns;
        // Enough draws to see each of the equal choices. If two columns are equally likely, the
        // chance that 40 draws miss one is 2 in 2^40.
        for (int draw = 0; draw < 40; ++draw) {
            const Ref<Board> target = Abilities().GetFlyTargetBoard(false);
            EXPECT_EQ(target->Y, 8);
            columns.insert(target->X);
        }
        EXPECT_EQ(columns, test.columns);
    }
}

} // namespace
} // namespace palq
