/*
 * Plays real levels and checks what the hud shows for them: goals, flights, stars, score, moves,
 * pause, bonus phase and background. Several tests compare the state of the match, which changes
 * at once, with the display, which follows when an animation arrives. Others open a second level
 * to see that nothing of the first is left on the hud.
 */
#include "engine/render/Screen.hpp"
#include "engine/ui/Image.hpp"
#include "game/match/hud/GoalItem.hpp"
#include "game/match/hud/HudSpace.hpp"
#include "game/match/hud/MatchFrameView.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "scenes/hud/HudScene.hpp"
#include "support/HudTest.hpp"

namespace palq {
namespace {

class MatchHud : public HudTest {
protected:
    // Looks at the direct children of the hud's view and leaves out inactive ones, so an empty
    // result means that nothing of that name is on show.
    static std::vector<Ref<SceneObject>> Shown(std::string_view name) {
        std::vector<Ref<SceneObject>> shown = Hud().View->Object().Children();
        std::erase_if(shown, [name](const auto& child) { return !child->IsActive() || child->Name() != name; });
        return shown;
    }
    static GoalItem& Entry(int index) { return *Hud().m_ListGoalItem.at(index); }
    static std::vector<int>& Popups() { return PopupViewModel::INSTANCE().popup_stack; }
};

TEST_F(MatchHud, AGoalCountsDownOnlyAsItsPiecesArrive) {
    OpenLevel("goals Red 3, Yellow 9");
    Drag({5, 0}, {4, 0});
    app.WaitUntil("three flights", [] { return Shown("GoalFlyer").size() == 3; });
    // The match counts the reds as soon as they burst, while the label still says 3 because no
    // flight has arrived.
    EXPECT_EQ(GoalLeft(MissionKind::Red), 0);
    EXPECT_EQ(Entry(0).m_Label->Text, "3");

    const Ref<SceneObject> flyer = Shown("GoalFlyer").front();
    float distance = 0;
    // The distance is taken before each step, so after the loop it holds the last one at which the
    // flyer was still showing, a frame short of the goal.
    for (; flyer->IsActive(); app.Step()) {
        distance = glm::distance(flyer->Position(), Entry(0).Object().Position());
    }
    EXPECT_LT(distance, 25);

    Wait(1);
    // At zero the check mark takes the label's place. The other goal must not have moved.
    EXPECT_TRUE(Entry(0).m_Check->IsActive());
    EXPECT_FALSE(Entry(0).m_Label->Object().IsActive());
    EXPECT_EQ(Entry(1).m_Label->Text, "9");
    EXPECT_EQ(Hud().MoveLabel->Text, "19");
}

TEST_F(MatchHud, EveryStyleOfFlightArrivesOnceEvenAsTheLastOfAWave) {
    OpenLevel("goals Hunter 3, Red 9");
    MatchFrameViewModel& hud = Hud();
    const Ref from = At({4, 4}).Object();
    int arrivals = 0;
    const Callback<> arrive = Unowned{[&arrivals] { ++arrivals; }};
    constexpr int kLast = 5;
    hud.StartRoutine(hud.GetMissionItemAnim(from, 1, MissionKind::Red, kLast, true, arrive));
    hud.StartRoutine(hud.GetMissionItemAnim_Hunter(from, 0, MissionKind::Hunter, kLast, true, arrive));
    // Two flights for each of five shapes, with the two started above, make 2 + 5 × 2 = 12
    // arrivals. A flight that reported twice would push the count past that.
    for (int shape = 1; shape <= 5; ++shape) {
        hud.StartRoutine(hud.GetMissionItemAnim_Relic(from, 1, MissionKind::Relic, kLast, true, shape, arrive));
        hud.StartRoutine(hud.GetMissionItemAnim_RelicB(from, 1, MissionKind::Relic, kLast, false, shape, arrive));
    }
    Wait(0.6f);
    EXPECT_EQ(arrivals, 0);
    Wait(3);
    EXPECT_EQ(arrivals, 12);
    EXPECT_TRUE(Shown("GoalFlyer").empty());
}

TEST_F(MatchHud, EveryKindOfGoalHasItsSprite) {
    for (const MissionKind kind : EnumValues<MissionKind>()) {
        const std::string name = PerRun<HudAssets>().GoalSprites->GetName(kind);
        EXPECT_TRUE(Sprite::Exists(name)) << name;
        // The comparison works both ways: None and Bottle must have the dummy, and no other kind
        // may fall back on it.
        EXPECT_EQ(name == "Dummy", kind == MissionKind::None || kind == MissionKind::Bottle) << ToString(kind);
    }
}

TEST_F(MatchHud, AStarLightsAtItsScoreJustAsTheFillReachesIt) {
    OpenLevel("stars 100 600 1000");
    MatchFrameViewModel& hud = Hud();
    // The rows rise in score because they share one level, where a star once lit would spoil the
    // check just below its score.
    for (const auto& [score, mark, star] : {std::tuple{100, hud.Score1_trm, hud.Star1},
                                            {600, hud.Score2_trm, hud.Star2},
                                            {1000, hud.Score3_trm, hud.Star3}}) {
        hud.ScoreUpdate(score - 1, false);
        EXPECT_FALSE(star->IsActive()) << score;
        hud.ScoreUpdate(score, false);
        EXPECT_TRUE(star->IsActive()) << score;
        // The mark's position is measured from the middle of the gauge and the fill from its left
        // end. A fill of 0.75 thus stands for a quarter of the width to the right of the middle.
        EXPECT_NEAR((hud.ScoreGauge->FillAmount - 0.5f) * hud.GaugeWidth, mark->LocalPosition().x, 0.01f);
    }
    // The fill is right at once, but the number gets a moment to catch up.
    Wait(0.2f);
    EXPECT_EQ(hud.ScoreLabel->Text, "1000");

    OpenLevel("stars 100 600 1000");
    EXPECT_FALSE(hud.Star1->IsActive());
    EXPECT_EQ(hud.ScoreGauge->FillAmount, 0);
}

TEST_F(MatchHud, AScoreFloatsUpFromItsCellAndItsLabelIsUsedAgain) {
    OpenLevel();
    const auto& assets = PerRun<HudAssets>();
    for (const auto& [color, letters] :
         {std::pair{ColorType::RED, Hud().View->_red}, {ColorType::None, Color::White()}}) {
        assets.TextPosition->SetValue(At({1, 6}).GetBoardPos());
        assets.TextColor->SetValue(ToInt(color));
        // Set last, so that place and colour are already there when the score arrives. The second
        // round writes 777 again, so an equal score must bring up a text too.
        assets.TextScore->SetValue(777);
        const Ref<SceneObject> text = Shown("ScoreText").at(0);
        EXPECT_EQ(text->Get<ui::Label>()->Style.color, letters);
        // The hud measures from the middle of the screen and the driver's point from its corner,
        // so half the screen is added.
        EXPECT_LT(glm::distance(Vec2(text->Position()) + Screen::Size() / 2.0f, MatchDriver::ScreenPoint({1, 6})), 1);
        Wait(0.3f);
        EXPECT_TRUE(Shows("777"));
        Wait(2.2f);
        EXPECT_FALSE(text->IsActive());
    }
}

TEST_F(MatchHud, TheWarningOfFewMovesComesAndGoes) {
    OpenLevel("moves 6");
    const Color calm = Hud().MoveLabel->Style.color;
    // One match takes the six moves down to five, which is where the warning must be showing.
    MatchReds();
    EXPECT_EQ(Hud().MoveLabel->Style.color, Hud().MoveWarningColor);
    EXPECT_TRUE(Shows("Only a few moves left!"));
    Wait(2.5f);
    EXPECT_FALSE(Shows("Only a few moves left!"));
    OpenLevel();
    EXPECT_EQ(Hud().MoveLabel->Style.color, calm);
}

TEST_F(MatchHud, PauseOpensOnlyBetweenTurns) {
    OpenLevel();
    Drag({5, 0}, {4, 0});
    WaitForStep(StepType::Matching);
    // The handler is called directly, so the refusal has to come from the handler itself and not
    // from a button that takes no taps.
    Hud().OnButtonClick(Hud().Bottom_Point->Find("Pause"));
    EXPECT_TRUE(Popups().empty());

    Settle();
    app.Tap("Pause");
    EXPECT_THAT(Popups(), testing::ElementsAre(PopupSlot::kPause));
}

TEST_F(MatchHud, TheBonusPhaseLocksAllButTheSkipButtonUntilTheNextLevel) {
    // A goal of three reds is met by the one match below, which leads straight to the bonus phase.
    OpenLevel("goals Red 3");
    EXPECT_FALSE(TakesTaps("BonusSkip"));
    Drag({5, 0}, {4, 0});
    WaitForState(MatchState::BonusTime);
    EXPECT_FALSE(TakesTaps("Pause"));
    EXPECT_TRUE(Hud().List_CashItemLock.at(0)->IsActive());

    app.Tap("BonusSkip");
    // No frame is waited for here: the tap itself must end the phase, and the clear state may
    // follow later.
    EXPECT_NE(Match().MatchState, MatchState::BonusTime);
    EXPECT_FALSE(TakesTaps("BonusSkip"));
    WaitForState(MatchState::GameClear);

    OpenLevel();
    EXPECT_TRUE(TakesTaps("Pause"));
    EXPECT_FALSE(Hud().List_CashItemLock.at(0)->IsActive());
}

TEST_F(MatchHud, TheClearCommandBurstsTheBoardWithItsRings) {
    OpenLevel("R = green Ring\nboard at 7,4\nR");
    Hud().setCheatClearClick();
    // The ring leaves the shared list within the command itself, while the pieces are given two
    // seconds to burst.
    EXPECT_TRUE(Board::m_ListRingPanel->empty());
    Wait(2);
    EXPECT_EQ(CountOf(ItemType::Normal), 0);
}

TEST_F(MatchHud, ALevelHasItsEpisodesBackground) {
    // Levels 34 and 35 stand on either side of a change of background.
    for (const auto& [level, picture] : {std::pair{34, "background-1"}, {35, "background-2"}, {102, "background-3"}}) {
        OpenLevel({}, level);
        EXPECT_EQ(Hud().ThreeMatch_Obj->GetInChildren<ui::Image>()->SpriteName(), picture);
        EXPECT_EQ(Hud().LevelNumber->Text, std::to_string(level));
    }
}

} // namespace
} // namespace palq
