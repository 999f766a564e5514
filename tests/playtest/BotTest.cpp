/*
 * Checks the playtest bot: how it values swaps, follows a tutorial, gives up on a stuck board and
 * finishes random ones. Boards are opened from sketches, then MoveJudge is asked for its swaps or
 * a Bot plays the match out. PlayToEnd throws PlaytestFailure when the board stops moving, so a
 * match that hangs fails its test.
 */
#include "game/core/settings/TutorialSetting.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"
#include "playtest/match/Bot.hpp"
#include "playtest/sketch/RandomSketch.hpp"
#include "support/MatchTest.hpp"

namespace palq {
namespace {

using BotTest = MatchTest;

TEST_F(BotTest, OfTwoMovesItValuesTheOneThatServesTheGoal) {
    // The green match in the top row serves the goal; the yellow one at the bottom is the same but for that.
    const std::array goals = {
        "goals Green 9",
        "goals Wafer\n board\n W",
        "goals Bread\n board at 0,1\n B",
        "goals Jam\n board\n J",
        "goals Donut 1\n D = Donut\n board at 1,1\n D",
        "goals Bear 1\n E = JellyBear\n board\n E",
        "goals Bottle\n K = Key\n Q = Bottle_Cage\n board\n K\n board at 8,4\n Q",
        "R = Relic 2x1\n board\n R R",
        "T = TimeBomb\n board\n T",
    };
    for (const char* goal : goals) {
        SCOPED_TRACE(goal);
        OpenStill(fmt::format("board\n g g . g\n board at 0,8\n y y . y\n{}", goal));
        const std::vector<BotMove> moves = MoveJudge().Swaps();
        // The swaps of the two lone pieces must be all there is, or the ratio below would compare
        // something else. It also guards the indexing.
        ASSERT_EQ(moves.size(), 2U);
        EXPECT_GT(moves[0].value, 1.5f * moves[1].value);
    }
}

TEST_F(BotTest, ItReadsATutorialPageAndMakesTheMoveThatTheNextOneShows) {
    OpenStill("moves 1\n goals Green 9\n board\n g g . g\n board at 0,8\n y y . y");
    // The lone yellow at 3,8 and the gap at 2,8: swapping them lines up three yellows from 0,8 to
    // 2,8.
    const std::vector<BoardInfo> yellowMove = {{.touch = true, .coordinate = {3, 8}},
                                               {.touch = true, .coordinate = {2, 8}}};
    TutorialViewModel& tutorial = *TutorialViewModel::Instance;
    *tutorial.TutorialSetting->FindAll("A") = {{.m_Level = 1, .m_Page = 0},
                                               {.m_Level = 1, .m_Page = 1, .List_MaskBoard = yellowMove},
                                               {.m_Level = 1, .m_Page = 2}};
    ASSERT_TRUE(tutorial.StartTutorial("A", 1, 0, 2));

    Bot(app).PlayToEnd();
    // The only move went to the yellow match. Left to its own judgement the bot would have taken
    // the green one, which serves the goal, and fewer than 9 would be left.
    EXPECT_EQ(GoalLeft(MissionKind::Green), 9);
}

TEST_F(BotTest, ItNoticesABoardThatHasStopped) {
    Open("");
    // A drop that never finishes keeps the board from coming to rest.
    At({4, 4}).m_DropAnim = true;
    EXPECT_THAT([&] { Bot(app).PlayToEnd(); }, testing::ThrowsMessage<PlaytestFailure>(testing::HasSubstr("stopped")));
}

TEST_F(BotTest, RandomBoardsPlayToTheirEnd) {
    // One bot plays all eight boards, so nothing it keeps from one match may disturb the next.
    Bot bot(app);
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const std::string sketch = RandomSketch(seed);
        SCOPED_TRACE(sketch);
        Open(sketch);
        bot.PlayToEnd();
    }
}

} // namespace
} // namespace palq
