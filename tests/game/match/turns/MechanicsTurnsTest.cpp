/*
 * Checks the mechanics that act once a move has settled: bombs that count down, ice cream, belts,
 * colour changers, bears and hunters. Sketch settings shorten counters and intervals so that a few
 * idle moves are enough, and each test then looks at single cells. The order within a turn matters
 * in several of them, for example whether goals are judged before a bomb, or whether a belt moves
 * again after its own match.
 */
#include "game/match/pieces/JellyBearItem.hpp"
#include "support/QuietMatchTest.hpp"

namespace palq {
namespace {

using Mechanics = QuietMatchTest;

TEST_F(Mechanics, ATimeBombAtZeroFailsTheLevelUnlessThatMoveClearsIt) {
    // The bomb reaches 0 on the second move. Two moves collect 6 reds, so the goal of 6 is met in
    // that very move and wins over the bomb, while 99 is not.
    for (const auto [reds, state] : {std::pair(99, MatchState::GameFail), std::pair(6, MatchState::BonusTime)}) {
        OpenQuiet(fmt::format("goals Red {}\nset TimeBomb_FirstCount 2\nT = TimeBomb\nboard at 4,4\nT", reds));
        PlayIdleMove();
        EXPECT_EQ(At({4, 4}).m_Item->m_Value, 1);
        BeginIdleMove();
        WaitForState(state);
    }
}

constexpr std::string_view kFireBomb = "set FireTimeBomb_FirstCount 1\nX = FireTimeBomb\n";

TEST_F(Mechanics, AFireBombAtZeroLaysWallsOneByOneWhereTheyCanStand) {
    OpenQuiet(fmt::format("{}board at 0,3\n. I\nX F\n. .", kFireBomb));
    BeginIdleMove();
    app.WaitUntil("the explosion", [] { return TypeAt({0, 4}) == ItemType::Normal; });

    int walls = 0;
    // Of the five neighbours on the board, 1,3 is iced and 1,4 holds F, which leaves these three,
    // in the order they are filled.
    for (const Cell cell : {Cell(0, 3), Cell(1, 5), Cell(0, 5)}) {
        // Compared before each wait, so the count runs 0, 1, 2 and shows that the walls do not all
        // come at once.
        EXPECT_EQ(CountOfLayers(PanelType::FireWallBlock), walls++);
        Wait(0.15f);
        EXPECT_EQ(DefenceAt(cell, PanelType::FireWallBlock), 1);
    }
    Wait(1);
    EXPECT_EQ(CountOfLayers(PanelType::FireWallBlock), 3);
}

TEST_F(Mechanics, ThePieceThatReplacesAFireBombIsMatched) {
    OpenQuiet(fmt::format("{}goals Green 9\nboard at 3,4\ngI X gI", kFireBomb));
    // Changed after the opening, so only new pieces are affected: the one that replaces the bomb
    // must be green and complete the three.
    Match().AppearColor = {ColorType::GREEN};
    Match().AppearColorProbability = {{ColorType::GREEN, 1}};
    PlayIdleMove();
    // The match breaks both cages, which shows that the board is searched again after the bomb.
    EXPECT_EQ(CountOfLayers(PanelType::Ice_Cage), 0);
}

TEST_F(Mechanics, FireWallsThatTakeTheLastMoveStartAShuffle) {
    OpenStill(fmt::format("{}board at 2,4\n. . X .\ny y . y", kFireBomb));
    Match().AppearColor = {ColorType::GREEN};
    Match().AppearColorProbability = {{ColorType::GREEN, 1}};
    PlayIdleMove();
    ASSERT_EQ(Match().StepType, StepType::Wait);
    // The yellow move needs 5,5 to slide into 4,5. Its piece is still there, but a wall now holds
    // it.
    ASSERT_EQ(ColorAt({5, 5}), ColorType::YELLOW);

    WaitForState(MatchState::Shuffling);
    // The bomb at 4,4 has all eight cells around it free to take a wall.
    EXPECT_EQ(CountOfLayers(PanelType::FireWallBlock), 8);
}

TEST_F(Mechanics, IceCreamGrowsAtItsIntervalAndAHitStartsThatAgain) {
    OpenQuiet(R"(goals IceCream
                 set IceCream_Interval 2
                 set IceCreamCreator_Interval 9
                 C = IceCream_Block 3
                 board at 2,6
                 C)");
    PlayIdleMove();
    // One move of the interval has passed by now. The hit starts the count afresh, so the next two
    // moves bring nothing and only the third makes it grow.
    Hit({2, 6});
    PlayIdleMove();
    PlayIdleMove();
    EXPECT_EQ(CountOfLayers(PanelType::IceCream_Block), 1);

    PlayIdleMove();
    EXPECT_EQ(CountOfLayers(PanelType::IceCream_Block), 2);
    EXPECT_EQ(GoalLeft(MissionKind::IceCream), 2 + 2);
}

TEST_F(Mechanics, AnIceCreamCreatorCoversOnlyAPlainPiece) {
    OpenQuiet(R"(C = IceCream_Creator
                 board at 0,4
                 r* .
                 C  .
                 I  .)");
    PlayIdleMove();

    // Above the creator is a special piece and below it an iced one, so the plain piece beside it
    // is the only choice. The ice cream takes its place.
    EXPECT_EQ(DefenceAt({1, 5}, PanelType::IceCream_Block), 1);
    EXPECT_EQ(TypeAt({1, 5}), ItemType::None);
}

TEST_F(Mechanics, ABeltMovesOnePlaceAMoveEvenWhenThatMakesAMatch) {
    using enum ColorType;
    OpenQuiet("belt 2,4 4,4\nboard at 2,4\nr y g");
    PlayIdleMove();
    // The last piece of the belt comes round to its start: r y g becomes g r y.
    EXPECT_EQ((std::array{ColorAt({2, 4}), ColorAt({3, 4}), ColorAt({4, 4})}), (std::array{GREEN, RED, YELLOW}));

    OpenQuiet("goals Green 9\nbelt 6,0 8,0\nboard at 4,0\ng g y r g");
    PlayIdleMove();
    EXPECT_LT(GoalLeft(MissionKind::Green), 9);
    // The shift brings a green to 6,0 beside the two at 4,0 and 5,0. After that match the belt
    // must stay where it is, with yellow and red moved on by exactly one.
    EXPECT_EQ((std::array{ColorAt({7, 0}), ColorAt({8, 0})}), (std::array{YELLOW, RED}));
}

TEST_F(Mechanics, ChameleonsAndMagicCellsRecolourOnceAMove) {
    OpenQuiet(R"(colors red, green
                 C = Chameleon
                 M = MagicColor
                 board at 1,4
                 rC . . rM . . @M)");
    // With two colours each change has only one possible result, so a second change in the same
    // move would show as the old colour. The colourless @ stays as it is.
    for (const ColorType color : {ColorType::GREEN, ColorType::RED}) {
        PlayIdleMove();
        EXPECT_EQ(ColorAt({1, 4}), color);
        EXPECT_EQ(ColorAt({4, 4}), color);
        EXPECT_EQ(ColorAt({7, 4}), ColorType::None);
    }
}

TEST_F(Mechanics, BearsClimbOneCellAMoveAndTurnPlainAtTheTop) {
    OpenQuiet("A = JellyBear\nboard at 7,1\ngA\nrA");
    PlayIdleMove();
    EXPECT_EQ(TypeAt({7, 0}), ItemType::JellyBear);
    EXPECT_EQ(ColorAt({7, 1}), ColorType::RED);

    PlayIdleMove();
    EXPECT_EQ(TypeAt({7, 0}), ItemType::JellyBear);
    // The green bear was already at the top and turns plain, and then the red one climbs past it,
    // which pushes the green piece down to row 1.
    EXPECT_EQ(ColorAt({7, 0}), ColorType::RED);
    EXPECT_EQ(TypeAt({7, 1}), ItemType::Normal);
    EXPECT_EQ(ColorAt({7, 1}), ColorType::GREEN);
}

TEST_F(Mechanics, ABearJumpsOnceAgainstUpwardGravityAndNeverIntoACage) {
    OpenQuiet("A = JellyBear\ngravity at 7,3\n^\n^\n^\n^\nboard at 7,3\ngA\n.\n.\nI");
    // Gravity points up in this column, so the bear goes down. It passes one cell a move, though
    // the next cell could be looked at after it has arrived there, and stops at 5 above the cage.
    for (const int row : {4, 5, 5}) {
        PlayIdleMove();
        EXPECT_EQ(TypeAt({7, row}), ItemType::JellyBear);
    }
}

TEST_F(Mechanics, BearsSpawnAtTheirIntervalSparingSpecialsUntilTheirGoalIsMet) {
    OpenQuiet(R"(goals Bear 1, Red 99
                 colors red, green
                 spawn Bear max 2 every 2
                 S = JellyBearStart
                 board at 4,6
                 @S . . S)");
    PlayIdleMove();
    EXPECT_EQ(CountOf(ItemType::JellyBear), 0);
    PlayIdleMove();
    // Both start cells were due, but the one at 4,6 holds a special piece and is left alone.
    EXPECT_EQ(TypeAt({7, 6}), ItemType::JellyBear);

    // Meets the Bear goal by hand. Red 99 keeps the level running, so the next interval passes
    // with the goal already met.
    Goals().MissionApply(At({7, 6}).m_Item->Object(), MissionType::Bear, MissionKind::Bear);
    PlayIdleMove();
    PlayIdleMove();
    EXPECT_EQ(*JellyBearItem::Count, 0);
}

TEST_F(Mechanics, AHunterClimbsAndLeavesAStoneAtTheTop) {
    OpenQuiet("moves 3\ngoals Hunter 2\nH = Hunter\nboard at 7,1\nH");
    PlayIdleMove();
    EXPECT_EQ(TypeAt({7, 0}), ItemType::Hunter);

    PlayIdleMove();
    EXPECT_EQ(TypeAt({7, 0}), ItemType::None);
    EXPECT_TRUE(At({7, 0}).HasPanel(PanelType::StoneBlock));
    // The hunter is worth one of the two when it turns to stone.
    EXPECT_EQ(GoalLeft(MissionKind::Hunter), 1);
    EXPECT_EQ(Match().MatchState, MatchState::Playing);

    PlayIdleMove();
    // The third move is the last one, and using it up clears this level although the goal still
    // stood at 1 the move before.
    EXPECT_EQ(Match().MatchState, MatchState::GameClear);
}

TEST_F(Mechanics, ARestartInTheMiddleOfAStepLeavesNothingRunning) {
    OpenQuiet("M = MagicColor\nboard at 4,4\nrM");
    BeginIdleMove();
    WaitForStep(StepType::MagicColor);
    // Leaves a burst waiting for half a second, on top of the recolouring that is about to run.
    At({6, 6}).Brust(true, 0.5f, true, false, ItemType::Bomb);

    OpenQuiet("M = MagicColor\nboard at 4,4\nrM");
    // Well past that delay, so a burst carried over would have scored on the new board.
    Wait(2);
    EXPECT_EQ(Match().GameScore, 0);
    EXPECT_EQ(ColorAt({4, 4}), ColorType::RED);
    // The new match must also be able to run the same step itself, not merely be spared by the old
    // one.
    PlayIdleMove();
    EXPECT_NE(ColorAt({4, 4}), ColorType::RED);
}

} // namespace
} // namespace palq
