/*
 * Checks how a level's goals are counted, shown and met, and how a level ends or goes on. Goals
 * are read from two lists, one that play lowers at once and one for display that follows later.
 * Most tests sketch a level around a shared set of ready moves and play them, while the food test
 * calls the goal steps itself in place of real moves.
 */
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/pieces/TimeBombItem.hpp"
#include "scenes/match/MatchScene.hpp"
#include "support/MatchTest.hpp"

namespace palq {
namespace {

using GoalsTest = MatchTest;
using testing::ElementsAre;

// Holds three ready matches: 3,0 to 2,0 for red, 8,0 to 7,0 for green and 3,8 to 2,8 for yellow.
// It ends in a line break so that a test can append another board section.
constexpr std::string_view kThreeMoves = "board\n r r . r . g g . g\n board at 0,8\n y y . y\n";

// Layers count by their defence, so B and B2 make 3, and W3 with a single wafer under ice makes 4.
// A number in the goals line wins over the board, as with TimeBomb 3 for one bomb. Jam asks for
// the 81 cells less four that are not counted.
TEST_F(GoalsTest, CountsComeFromTheBoard) {
    struct Case {
        const char* sketch;
        MissionKind kind;
        int count;
    };
    const std::array<Case, 9> cases{{
        {"goals Bread 99\n board\n B B2", MissionKind::Bread, 3},
        {"goals Cracker\n C = Cracker\n board\n Cy Cg", MissionKind::Cracker, 2},
        {"goals Wafer\n board\n W3 IW", MissionKind::Wafer, 4},
        {"goals IceCream\n N = IceCream_Block\n board\n N N2", MissionKind::IceCream, 3},
        {"goals TimeBomb\n T = TimeBomb\n board\n T . T", MissionKind::TimeBomb, 2},
        {"goals TimeBomb 3\n T = TimeBomb\n board\n T", MissionKind::TimeBomb, 3},
        {"goals Jam\n board\n J J # F B I", MissionKind::Jam, 77},
        {"goals Red 9\n R = Relic 2x1\n board\n R R R R", MissionKind::Relic, 2},
        {"goals Red 9", MissionKind::Red, 9},
    }};
    for (const Case& level : cases) {
        SCOPED_TRACE(level.sketch);
        Open(level.sketch);
        EXPECT_EQ(Goals().List_MsInfo_PC.at(0).kind, level.kind);
        EXPECT_EQ(Goals().List_MsInfo_PC.at(0).count, level.count);
    }

    // The vetting refuses a fifth goal; should one come all the same, the first four are played.
    app.AllowError("Mission count great than 4");
    LevelData level = ParseSketch("goals Red 1, Green 1, Blue 1\n R = Relic 2x1\n board\n R R");
    // Added to the parsed data and not to the sketch. The relic takes the first of the four
    // places, so Red, Green and Blue fill the rest and Yellow is the one dropped.
    level.missionInfo.push_back({MissionType::OrderN, MissionKind::Yellow, 1});
    driver.Open(level);
    EXPECT_EQ(Goals().List_MsInfo_PC.back().kind, MissionKind::Blue);
}

TEST_F(GoalsTest, TheShownCountFollowsTheFlightsAndAMetGoalIsAnnouncedOnce) {
    OpenStill(fmt::format("goals Red 2, Score 10, Green 9\n{}", kThreeMoves));
    std::vector<std::string> met;
    // The listener holds met by reference, so it must not be called once this test has ended.
    PerRun<MatchAssets>().OnGoalMet->RegisterListener(Unowned{[&met](std::string kind) { met.push_back(kind); }});

    Drag({3, 0}, {2, 0});
    app.WaitUntil("the goal", [] { return GoalLeft(MissionKind::Red) == 0; });
    // The goal is already met in play while the display still shows 2, because the collected
    // pieces are on their way.
    EXPECT_EQ(Goals().List_MsInfo_UI.at(0).count, 2);
    Wait(3);
    EXPECT_EQ(Goals().List_MsInfo_UI.at(0).count, 0);
    // The score goal runs past zero into the negative and is not announced.
    EXPECT_LT(GoalLeft(MissionKind::Score), 0);
    EXPECT_THAT(met, ElementsAre("Red"));
}

// Meeting Red with the first move does not end the level; using up the second does, with both
// targets left. In the other level the only target is on the board, and the first move ends it in
// failure.
TEST_F(GoalsTest, AHunterLevelIsWonByLastingAndLostWithItsLastTarget) {
    OpenStill(fmt::format("moves 2\n goals Hunter 2, Red 3\n{}", kThreeMoves));
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Match().MatchState, MatchState::Playing);
    Drag({8, 0}, {7, 0});
    // The pieces are counted while they are on the board, before settling uses them up: four for
    // each target left.
    app.WaitUntil("two targets' bonus pieces", [] { return CountOf(ItemType::Line_C) + CountOf(ItemType::Bomb) == 8; });
    Settle();
    EXPECT_EQ(Match().MatchState, MatchState::GameClear);

    OpenStill(fmt::format("goals Hunter 1\n H = Hunter\n{}board at 4,0\n H", kThreeMoves));
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Match().Failure, FailureType::HunterTargetOver);
}

// The food already on the board counts as the first. With one more every second move the numbers
// go 1, 2, 2, 3 and then stay at 3, because the goal asks for no more although the spawn rule
// allows 9.
TEST_F(GoalsTest, FoodComesAtItsPaceAndNoMoreThanTheGoalAsks) {
    const auto food = [] { return CountOf(ItemType::Misson_Food6); };
    const auto playMove = [] {
        Goals().MoveLimitApply();
        Goals().MissionInterval();
        // Column 0 is outside the columns 3 to 5 of the rule, so this cell must never receive
        // food, even when it is asked first.
        Goals().CreatFoodItem(At({0, 0}), true);
        for (int x = 3; x < 6; ++x) {
            // The row follows the moves left, so it shifts as that number falls and earlier food
            // is not written over.
            Goals().CreatFoodItem(At({x, Moves() % kBoardSize}), true);
        }
    };
    Open("goals Hamburger 3\n spawn Food columns 3-5 max 9 every 2\n H = Misson_Food6\n board at 8,0\n H");
    std::vector<int> counts;
    for (int move = 0; move < 7; ++move) {
        playMove();
        counts.push_back(food());
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 2, 3, 3, 3, 3));
    EXPECT_EQ(TypeAt({0, 0}), ItemType::Normal);
}

TEST_F(GoalsTest, AContinueGivesMovesAndTimeToTheBombs) {
    const auto bomb = [](int x) { return At({x, 4}).m_Item.As<TimeBombItem>(); };
    const auto openWithBombs = [&](int moves, int firstCount) {
        OpenStill(fmt::format("moves {}\n T = TimeBomb\n{}board at 7,4\n T T", moves, kThreeMoves));
        // The counts are set before the swap, which then takes one from each bomb.
        bomb(7)->SetTimeBombCount(firstCount);
        bomb(8)->SetTimeBombCount(8);
        Swap({3, 0}, {2, 0});
    };
    const auto keepPlaying = [this] {
        // The bonus depends on why the game stopped and is given before play resumes.
        Goals().ContinueBonus(Match().LastContinueType);
        Match().ContinueGame();
        Settle();
    };

    // Out of moves, with the bombs at 2 and 7. Continuing gives five moves and lifts the first
    // bomb to 5, while the second keeps its 7.
    openWithBombs(1, 3);
    EXPECT_EQ(Match().Failure, FailureType::LimitMove);
    keepPlaying();
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(bomb(7)->TimeBombCount(), 5);
    EXPECT_EQ(bomb(8)->TimeBombCount(), 7);

    // Here the first bomb runs out with three moves left. Continuing gives five to the moves and
    // to both bombs: 3 becomes 8, 0 becomes 5 and 7 becomes 12. The picture of the spent bomb,
    // hidden until then, is shown again.
    openWithBombs(4, 1);
    EXPECT_EQ(Match().LastContinueType, ContinueTypes::TimeBomb);
    EXPECT_FALSE(bomb(7)->m_SpriteRender->Object().IsActive());
    keepPlaying();
    EXPECT_EQ(Match().MatchState, MatchState::Playing);
    EXPECT_EQ(Moves(), 8);
    EXPECT_EQ(bomb(7)->TimeBombCount(), 5);
    EXPECT_EQ(bomb(8)->TimeBombCount(), 12);
    EXPECT_TRUE(bomb(7)->m_SpriteRender->Object().IsActive());
}

} // namespace
} // namespace palq
