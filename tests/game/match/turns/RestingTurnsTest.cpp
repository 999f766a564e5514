/*
 * Checks what a match does while its board rests between moves, and how boosters are handed out
 * before play begins. The Waiting tests move time on by hand and watch two idle signs, the hint
 * and the gravity arrows. The Boosting tests set booster counts, start the boost phase and record
 * the cells that its start event reports. In both, a test opens a level with OpenQuiet before it
 * touches Match(), then lets time pass and reads the result.
 */
#include "game/match/board/GravityDisplayer.hpp"
#include "game/match/turns/BaseTurn.hpp"
#include "support/QuietMatchTest.hpp"

namespace palq {
namespace {

class Waiting : public QuietMatchTest {
protected:
    // Any alpha above zero counts, so an arrow that is still fading reads as shown and a test has
    // to wait for the fade to end.
    static bool ShowsArrow(Cell cell) { return At(cell).m_GravityDisplayer->target->Color.a > 0; }
    static bool ShowsAnyArrow() {
        return std::ranges::any_of(
            Match().ListBoard, [](const Ref<Board>& cell) { return cell->m_GravityDisplayer->target->Color.a > 0; });
    }
};

TEST_F(Waiting, AHintComesSixSecondsAfterTheLastMove) {
    OpenQuiet("");
    Wait(4);
    // The move must start the count anew: counted from the opening, at least 9.9 seconds would
    // have passed at the first check below and the hint would be out already.
    PlayIdleMove();
    Wait(5.9f);
    EXPECT_FALSE(Match().m_HintOffer);
    Wait(0.2f);
    EXPECT_TRUE(Match().m_HintOffer);
}

TEST_F(Waiting, AHintIsNotWorkedOutFromASwapThatWillBeUndone) {
    OpenQuiet("");
    Wait(5.9f);
    // The drag begins 0.1 seconds before the six-second mark, so the mark falls just after it. The
    // second that follows lets the pieces come to rest before the list is compared with the cells.
    Drag({6, 8}, {6, 7});
    Wait(1);
    EXPECT_THAT(Match().List_HintItem,
                testing::UnorderedElementsAre(At({5, 8}).m_Item, At({6, 8}).m_Item, At({8, 8}).m_Item));
}

TEST_F(Waiting, ATouchFadesTheArrowsAndEndsTheirRipple) {
    OpenQuiet("");
    Wait(0.1f);
    ASSERT_TRUE(ShowsArrow({1, 0}));
    Tap({4, 4});
    Wait(0.4f);
    // {1, 3} lies further along the ripple, so it is checked too: it would light up if the ripple
    // ran on after the touch.
    EXPECT_FALSE(ShowsArrow({1, 0}) || ShowsArrow({1, 3}));
}

TEST_F(Waiting, ArrowsRippleDownstreamEveryEightSecondsAndDieOutInALoop) {
    OpenQuiet("gravity at 3,4\nv< v>\nboard at 0,1\nF");
    Wait(0.2f);
    EXPECT_TRUE(ShowsArrow({1, 1}));
    EXPECT_FALSE(ShowsArrow({1, 3}));
    EXPECT_FALSE(ShowsArrow({0, 1}));

    // At 4.2 seconds a ripple that kept circling in the loop could still light these cells. At 8.2
    // seconds the next ripple has begun and {1, 0} is lit again.
    Wait(4);
    EXPECT_FALSE(ShowsArrow({3, 4}) || ShowsArrow({4, 4}));
    Wait(4);
    EXPECT_TRUE(ShowsArrow({1, 0}));
}

// A match that is won or lost waits for no move, though its board may still rest in this step: after a player skips
// the bonus phase, even one that the console began before the level's first wait, and when the console ends the
// match. A hint that pulses then stops, and none comes after it, nor the arrows that the first wait shows.
TEST_F(Waiting, NothingWaitsForAMoveOnceTheMatchIsDecided) {
    for (const std::string_view way :
         {"skipped bonus", "skipped before the first wait", "console clear", "console fail"}) {
        SCOPED_TRACE(way);
        OpenQuiet("goals Red 3");
        if (way == "skipped before the first wait") {
            // Long enough for the opening arrows to go out, yet short of the six-second hint, so
            // arrows seen later must come from entering the step again.
            Wait(5.5f);
            ASSERT_FALSE(ShowsAnyArrow());
            // As at a level's start, when the step has not been entered yet.
            Match().DicStep.at(StepType::Wait)->Step_Init();
            Goals().ClearMission();
            Match().SetMatchState(MatchState::BonusTime);
        }
        if (way == "skipped bonus") {
            BeginIdleMove();
        }
        if (way.starts_with("skipped")) {
            WaitForState(MatchState::BonusTime);
            app.Tap("BonusSkip");
            WaitForState(MatchState::GameClear);
        } else {
            // Past six seconds, so a hint is pulsing when the match is decided. Without one, the
            // scale check below would prove nothing.
            Wait(6.5f);
            ASSERT_TRUE(Match().m_HintOffer);
            Goals().FailureType = FailureType::LimitMove;
            Match().SetMatchState(way == "console clear" ? MatchState::GameClear : MatchState::GameFail);
        }
        ASSERT_EQ(Match().StepType, StepType::Wait);
        app.Step();
        EXPECT_FALSE(Match().m_HintOffer);
        EXPECT_TRUE(std::ranges::all_of(Match().ListBoard, [](const Ref<Board>& cell) {
            return !cell->m_Item || cell->m_Item->Object().LocalScale() == Vec3(1);
        }));
        // Ninety tenths make 9 seconds, longer than the 6 of a hint and the 8 between ripples.
        // Arrows go dark between ripples, so every tenth is sampled and not just the end.
        bool arrows = false;
        for (int tenth = 0; tenth < 90; ++tenth) {
            Wait(0.1f);
            arrows = arrows || ShowsAnyArrow();
        }
        EXPECT_FALSE(Match().m_HintOffer);
        EXPECT_FALSE(arrows);
    }
}

class Boosting : public QuietMatchTest, public Referable {
protected:
    void Boost(int moves, int lines, int bombs) {
        // Clearing first leaves one recording listener however often Boost is called on a match.
        // It also drops listeners added earlier, so a test adds its own after Boost.
        Match().BoostItemStartEvent.Clear();
        Match().BoostItemStartEvent.Add(
            {this, [this](const std::string& name, int cell) { cells[name].push_back(cell); }});
        Match().SetBoostItem(BoostItemType::MovePlus, moves);
        Match().SetBoostItem(BoostItemType::LineCandy, lines);
        Match().SetBoostItem(BoostItemType::BombDrop, bombs);
        Match().TransitBoostTimeState();
    }

    std::map<std::string, std::vector<int>> cells;
};

TEST_F(Boosting, PlayBeginsAfterEveryBoosterHasHadItsBeat) {
    struct Case {
        int moves, lines, bombs, frames;
    };
    // The second case comes to 6 * 13 + 60 = 138 frames. Touches must still be blocked after 137
    // and free after one more, so a frame too many or too few fails.
    for (const auto [moves, lines, bombs, frames] : {Case{0, 0, 0, 6}, Case{2, 1, 1, 6 * (10 + 1 + 2) + 60}}) {
        OpenQuiet("");
        Boost(moves, lines, bombs);
        app.Step(frames - 1);
        EXPECT_TRUE(Match().GameTouchBlock->IsActive());
        app.Step();
        EXPECT_EQ(Match().MatchState, MatchState::Playing);
        EXPECT_FALSE(Match().GameTouchBlock->IsActive());
        // The map is not emptied between cases. That works because the first case adds no moves; a
        // case placed after the second would also count its ten entries.
        EXPECT_EQ(std::ssize(cells["MovePlus"]), 5 * moves);
    }
}

TEST_F(Boosting, BoostersLandOnDifferentPlainPiecesWhileThereAreAny) {
    OpenQuiet("");
    // Cells 0 and 1 alone stay plain. Of three line boosters two land there, on different cells,
    // and the third finds no target and logs it.
    for (int index = 2; index < MatchDefines::CellCount; ++index) {
        Match().ListBoard.at(index)->GenItem(ItemType::Rainbow, ColorType::None);
    }
    const LogReader log;
    Boost(0, 3, 0);
    Settle();

    EXPECT_THAT(cells["LineCandy"], testing::UnorderedElementsAre(0, 1));
    EXPECT_EQ(log.Count("Generate boost item target is none"), 1);
}

TEST_F(Boosting, AFailingListenerDoesNotHoldUpTheLevel) {
    OpenQuiet("");
    app.AllowError("exception: no booster today");
    Boost(0, 0, 1);
    // Added after Boost, which would have cleared it. Reaching Playing is the whole check, since
    // the exception must not stop the phase.
    Match().BoostItemStartEvent.Add([] { throw std::runtime_error("no booster today"); });
    WaitForState(MatchState::Playing);
}

} // namespace
} // namespace palq
