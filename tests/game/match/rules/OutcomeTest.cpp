/*
 * Checks how a match ends: the bonus phase after the goals are met, skipping it, stars, continues,
 * the saved statistics and leaving early. Some tests win by a real move through BeginBonus. Others
 * set the move count or the goals by hand and then set StepType::Mission, the step in which the
 * match judges its outcome. Statistics reads the save and not the match, so it shows what was
 * really recorded for the sketch level across several opens.
 */
#include <limits>

#include "game/flow/GameModel.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "support/MatchTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;

class OutcomeTest : public MatchTest {
protected:
    /// The first move of this board meets its goal.
    void BeginBonus(int movesLeft, std::string_view more = "") {
        // The winning move costs one itself, so one is added: for 3 left the level starts with 4.
        // The text in more follows straight after the red row and has to begin a section of its
        // own.
        OpenStill(fmt::format("moves {}\n goals Red 3\n board\n r r . r\n{}", movesLeft + 1, more));
        Drag({3, 0}, {2, 0});
        WaitForState(MatchState::BonusTime);
    }
    // Counts only the two kinds that leftover moves turn into, which no sketch here places by
    // itself.
    static int BonusPieces() { return CountOf(ItemType::Line_C) + CountOf(ItemType::Bomb); }

    /// Plays, clears, fails, and fails since the last clear.
    static std::array<int, 4> Statistics() {
        const SSD record = GameModel::Instance->GameData.SSD_GetData(MatchDriver::kSketchLevel);
        return {record.TotalPlayCount, record.TotalClearCount, record.TotalFailureCount, record.ExtremeFailureCount};
    }
};

TEST_F(OutcomeTest, EachMoveLeftBecomesABonusPieceAndAllOfThemBurst) {
    BeginBonus(3);
    int most = 0;
    app.WaitUntil("the clear", [&] {
        // The pieces are gone again by the time of the clear, so the highest count has to be
        // caught on the way.
        most = std::max(most, BonusPieces());
        return Match().MatchState == MatchState::GameClear;
    });
    EXPECT_EQ(most, 3);
    EXPECT_FALSE(Match().GetSpecialItem());
    EXPECT_THAT(PopupViewModel::INSTANCE().popup_stack, ElementsAre(PopupSlot::kStageClear));
}

TEST_F(OutcomeTest, TheBonusPhaseEndsWhenNoPieceIsLeftToTurn) {
    // Only four cells of the top row are open and the first move clears three of them, so 30 moves
    // left find almost nothing to turn. The phase must end even so.
    BeginBonus(30, "board at 4,0\n F F F F F\n" + WallsUnderTopRow());
    Settle();
    EXPECT_EQ(Match().MatchState, MatchState::GameClear);
}

TEST_F(OutcomeTest, SkippingPaysThePredictedScore) {
    BeginBonus(10);
    Match().ChangeBonusTimeSkipState();
    app.WaitUntil("the bonus pieces", [] { return BonusPieces() > 0; });
    Settle();
    int worth = 0;
    int created = 0;
    for (const Ref<Board>& board : Match().ListBoard) {
        // Cells without a piece add nothing.
        worth += board->m_Item ? board->m_Item->DestoryScore : 0;
        created = std::max(created, board->m_Item ? 10 * board->m_Item->CreateScore : 0);
    }
    EXPECT_EQ(Match().MatchState, MatchState::GameClear);
    // Each of the ten moves is taken as worth between a ninth and a fifth of the board's total. A
    // total of 1800 allows from 2000 up to 3600, plus the creation points and 200 to spare.
    EXPECT_GE(Match().GameScore, worth * 10 / 9);
    EXPECT_LE(Match().GameScore, worth * 10 / 5 + created + 200);

    BeginBonus(0);
    const int score = Match().GameScore;
    Match().ChangeBonusTimeSkipState();
    Settle();
    // With no moves left there is nothing to predict, so skipping pays nothing.
    EXPECT_EQ(Match().GameScore, score);
}

TEST_F(OutcomeTest, ASkipAtAnyMomentFreezesTheScoreAndSparesTheNextLevel) {
    // The times fall at different moments of the phase, since a skip may arrive while pieces are
    // being made or are bursting.
    for (const float seconds : {0.7f, 1.3f, 1.5f, 1.9f, 2.5f}) {
        SCOPED_TRACE(seconds);
        Open("moves 4\n colors 4\n goals Red 1\n board\n @ . @ . r% \n board at 0,8\n r r y r");
        // Meets the goals without playing, so all four moves are left for the bonus.
        Goals().ClearMission();
        Match().SetStep(StepType::Mission);
        Wait(seconds);
        ASSERT_EQ(Match().MatchState, MatchState::BonusTime);
        Match().ChangeBonusTimeSkipState();
        Settle();
        const int score = Match().GameScore;
        // Gives a burst still under way time to add points after the clear, which it must not do.
        Wait(2);
        EXPECT_EQ(Match().GameScore, score);
        EXPECT_EQ(Match().MatchState, MatchState::GameClear);
    }
}

TEST_F(OutcomeTest, StarsFollowTheUpperTwoThresholds) {
    struct Case {
        std::array<std::int64_t, 3> thresholds;
        int score;
        int stars;
    };
    // No file could hold the last out of order, since the vetting refuses it; the count follows them all the same.
    for (const Case& level : {Case{{100, 200, 300}, 0, 1}, Case{{100, 200, 300}, 200, 2}, Case{{100, 200, 300}, 300, 3},
                              Case{{100, 400, 300}, 300, 2}}) {
        Open("");
        // A reference, so that the thresholds are changed in the level being played.
        LevelData& played = *Match().LevelData;
        std::tie(played.scoreStar1, played.scoreStar2, played.scoreStar3) =
            std::tuple(level.thresholds[0], level.thresholds[1], level.thresholds[2]);
        Match().GameScore = level.score;
        Match().SetMatchState(MatchState::GameClear);
        // One star is given in any case, and one more for each of the upper two thresholds
        // reached. With 100, 400, 300 a score of 300 misses the second but meets the third, which
        // makes 2.
        EXPECT_EQ(Match().StarCount, level.stars);
    }
}

TEST_F(OutcomeTest, EachFailOfAMatchOffersADearerContinue) {
    Open("moves 1");
    std::vector<int> offers;
    for (int fail = 0; fail < 4; ++fail) {
        // No moves left and an open goal make the next Mission step fail the level without a swap.
        Match().LevelData->limit_Move = 0;
        Match().SetStep(StepType::Mission);
        ASSERT_EQ(Match().MatchState, MatchState::GameFail);
        offers.push_back(Match().LastContinueType);
        Match().ContinueGame();
        // The continue just offered is taken, so the match goes on and can fail again. The offers
        // rise from 0 to 2 and stay there.
        Goals().ContinueBonus(offers.back());
        Settle();
    }
    EXPECT_THAT(offers, ElementsAre(0, 1, 2, 2));
    // Every fail is recorded as a play too, although it is all one match.
    EXPECT_THAT(Statistics(), ElementsAre(4, 0, 4, 4));

    Match().SetMatchState(MatchState::GameClear);
    // Ending a match that is already cleared adds nothing further: 5 plays are 4 fails and 1
    // clear, and the clear sets the run of fails to 0.
    Match().EndGame();
    EXPECT_THAT(Statistics(), ElementsAre(5, 1, 4, 0));
}

TEST_F(OutcomeTest, CountsThatAStoreHoldsAtTheLargestIntStayThere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Open("moves 1");
    GameModel::Instance->GameData.SSD_Save(
        MatchDriver::kSketchLevel,
        {.TotalPlayCount = kMost, .TotalClearCount = kMost, .ExtremeFailureCount = kMost, .TotalFailureCount = kMost});
    Match().LevelData->limit_Move = 0;
    Match().SetStep(StepType::Mission);
    ASSERT_EQ(Match().MatchState, MatchState::GameFail);
    // One more on any of these would overflow an int.
    EXPECT_THAT(Statistics(), ElementsAre(kMost, kMost, kMost, kMost));
    Match().SetMatchState(MatchState::GameClear);
    EXPECT_THAT(Statistics(), ElementsAre(kMost, kMost, kMost, 0));
}

TEST_F(OutcomeTest, LeavingIsAFailThatEarnsHelpOnlyWithFewMovesLeft) {
    for (const char* sketch : {"moves 6", "moves 5"}) {
        Open(sketch);
        Match().EndGame();
        EXPECT_EQ(Match().MatchState, MatchState::GameGiveUp);
        WaitForState(MatchState::End);
    }
    // Both sketches are saved under the same level. Leaving with 6 moves left counts as a play and
    // a fail, and only leaving with 5 also adds to the fails that bring help.
    EXPECT_THAT(Statistics(), ElementsAre(2, 0, 2, 1));
}

TEST_F(OutcomeTest, AMatchThatWasLeftDoesNotComeToAnEndOfItsOwn) {
    BeginBonus(0);
    Match().EndGame();
    // The bonus phase was about to end in a clear. Three seconds give it time to do so if leaving
    // had not stopped it.
    Wait(3);
    EXPECT_EQ(Match().MatchState, MatchState::End);
    EXPECT_THAT(Statistics(), ElementsAre(1, 0, 1, 1));
}

TEST_F(OutcomeTest, GiftsReplaceThePiecesThatAreMissedLeast) {
    OpenStill("goals TimeBomb\n focus 0,0\n T = TimeBomb\n board\n r g ? T F F F y- y-\n" + WallsUnderTopRow());
    // Three gifts find only two places, so one of them logs this error. It has to be allowed
    // before the call.
    app.AllowError("GetItemBoard is NULL. Can NOT Add AdBonus.");
    std::size_t places = 0;
    Match().AD_BonusItem(Unowned{[&](const std::vector<Vec3>& positions) { places = positions.size(); }}, 0.5f,
                         {ItemType::Bomb, ItemType::Rainbow, ItemType::Line_C},
                         {ColorType::BLUE, ColorType::None, ColorType::RED});
    // The places are reported during the call itself, while the pieces change only after the
    // delay.
    EXPECT_EQ(places, 2U);
    Wait(1);
    // The focused piece at 0,0 and the TimeBomb that the goal asks for are both spared.
    EXPECT_THAT((std::array{TypeAt({0, 0}), TypeAt({1, 0}), TypeAt({2, 0}), TypeAt({3, 0})}),
                ElementsAre(ItemType::Normal, ItemType::Bomb, ItemType::Rainbow, ItemType::TimeBomb));
}

} // namespace
} // namespace palq
