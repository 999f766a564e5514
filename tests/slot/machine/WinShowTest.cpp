/*
 * Drives the win show of a real slot machine after planned spins and checks what it calls back,
 * when, and what its line renderers draw. The fixture starts a machine, plans the reel stops and
 * spins, and the callbacks it hands to the win controller append to one shared list of strings.
 * The tests then let frames pass and compare that list, or the visibility, colour and position of
 * sprites, with what is expected.
 */
#include "slot/machine/MachineTest.hpp"
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/show/SlotLineRenderer.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WinShow : public MachineTest {
protected:
    /// A spin whose middle row pays 4 (line 1) and whose bottom row pays 10 (line 3).
    void WinOnLinesOneAndThree(MachineRecipe recipe = {}) {
        recipe.payTable = {PayLine({0, 0, 0}, 10, 0), PayLine({1, 1, 1}, 4, 0)};
        Start(recipe);
        Plan({0, 0, 0});
        ASSERT_TRUE(Spin());
    }

    // Writes the pay of the line shown, or -1 when no win is passed, with the seconds since
    // `start`. A test that reads these times must set `start` just before the show.
    WinController::LineWinCallBack Heard() {
        return Unowned{[this](const std::optional<WinData>& win) {
            heard.push_back(fmt::format("line {} at {:.1f}", win ? win->Pay() : -1, Time::Now() - start));
        }};
    }

    Callback<> Noting(std::string what) {
        return Unowned{[this, what] { heard.push_back(what); }};
    }

    std::vector<std::string> heard;
    float start = 0;
};

TEST_F(WinShow, ShowsTheWinningLinesOneAfterAnotherForThreeSecondsAtLeast) {
    WinOnLinesOneAndThree();
    // Two seconds is below the least time a line is shown, so the entries are expected at 3.0 and
    // 6.0 and not at 2.0 and 4.0.
    slot->winController->lineWinShowTime = 2;
    start = Time::Now();
    slot->winController->WinSymbolShowOnce(Heard(), Noting("scatters"), Noting("jackpots"), Noting("done"));
    Wait(7);
    EXPECT_THAT(heard, ElementsAre("line 4 at 3.0", "line 10 at 6.0", "jackpots", "done"));
}

TEST_F(WinShow, ACancelledShowNeverCallsBack) {
    for (const bool endless : {false, true}) {
        SCOPED_TRACE(endless);
        // Restart does not empty `heard`, so a callback from the first pass would fail the second
        // one as well.
        Restart();
        WinOnLinesOneAndThree();
        if (endless) {
            slot->winController->WinSymbolShow(slot::WinLineFlashing::All, Heard(), {}, {}, Noting("done"));
        } else {
            slot->winController->WinSymbolShowOnce(Heard(), {}, Noting("jackpots"), Noting("done"));
        }
        Wait(1);
        slot->winController->WinShowCancel();
        slot->winController->ResetWin();
        // Longer than the seven seconds in which the show of the same two lines ends in the test
        // above, so a callback that is merely late would still be noticed.
        Wait(10);
        EXPECT_THAT(heard, IsEmpty());
    }
}

TEST_F(WinShow, AnEndlessShowOfAWinWithoutSymbolsRepeatsOncePerFrameAtMost) {
    MachineRecipe recipe;
    // Three free places match whatever the reels show, so all three lines pay 1: the spin costs 3
    // and brings 3.
    recipe.payTable = {PayLine({-1, -1, -1}, 1, 0)};
    Start(recipe);
    ASSERT_TRUE(Spin());
    EXPECT_EQ(Wallet().Coins(), 500 - 3 + 3);
    int passes = 0;
    slot->winController->WinSymbolShowContinuous({}, {}, {}, Unowned{[&passes] { ++passes; }});
    Step(5);
    EXPECT_EQ(passes, 1);
    // The machine still answers: the next spin ends the show.
    EXPECT_TRUE(Spin());
    EXPECT_EQ(slot->SpinCount(), 2U);
}

TEST_F(WinShow, ASelectedLineBurnsForAMomentUnlessItIsLetGo) {
    // Zero stands for a line that is never let go.
    for (const float letGoAfter : {0.0f, 0.3f}) {
        SCOPED_TRACE(letGoAfter);
        Restart();
        Start();
        Template renderer{"Solid", [](SceneObject& root) { root.Add<SolidLineRenderer>(); }};
        LineBehavior& line = *Controls().linesController->Lines().at(0);
        line.InitStart(slot, Controls().linesController, renderer);
        const Ref<SlotLineRenderer> drawn = line.Renderer();
        line.DeSelect();
        line.Select(true, 0);
        Wait(0.1f);
        EXPECT_TRUE(drawn->IsVisible());
        if (letGoAfter > 0) {
            Wait(letGoAfter);
            // Let go about 0.4 s after the selection. The other pass shows that an untouched line
            // still burns at 0.9 s and is out by 1.5 s, so here DeSelect is what hides it.
            line.DeSelect();
            Step();
            EXPECT_FALSE(drawn->IsVisible());
            continue;
        }
        Wait(0.8f);
        EXPECT_TRUE(drawn->IsVisible());
        Wait(0.6f);
        EXPECT_FALSE(drawn->IsVisible());
    }
}

TEST_F(WinShow, AGradientLineHasASegmentBetweenRowsAndFlashesBackToItsColours) {
    Start();
    Template renderer{"Gradient", [](SceneObject& root) {
                          root.Add<GradientLineRenderer>().gradient = {{0, Color::Hex(0xff0000)},
                                                                       {1, Color::Hex(0x0000ff)}};
                      }};
    LineBehavior& line = *Controls().linesController->Lines().at(0);
    line.InitStart(slot, Controls().linesController, renderer);
    SceneObject& drawn = line.Renderer()->Object();
    // The line is still hidden at this point, and a search of active objects alone would miss its
    // sprites.
    const auto sprites = drawn.GetAllInChildren<SpriteRenderer>(IncludeInactive::Yes);
    // Two segments between the three rows, and a dot on each.
    ASSERT_EQ(sprites.size(), 5U);
    EXPECT_FALSE(sprites[0]->Object().IsActive());
    EXPECT_NEAR(sprites[0]->Size.x, 4, 1e-4f);
    line.SetLineVisible(true);
    line.LineFlashing(true);
    Wait(0.5f);
    EXPECT_LT(sprites[0]->Color.a, 0.1f);
    line.LineFlashing(false);
    // No frame passes after the flashing stops, so the full alpha must be back as soon as the call
    // returns.
    EXPECT_EQ(sprites[0]->Color.a, 1);
    EXPECT_TRUE(sprites[4]->Object().IsActive());
}

TEST_F(WinShow, ADottedLinePutsItsDotsEvenlyAndNoCloserThanAsked) {
    Start();
    DotLineRenderer& dots = Spawn<DotLineRenderer>();
    struct Case {
        float length;
        float distance;
        int count;
    };
    for (const auto& [length, distance, count] : {Case{5, 2, 4}, Case{5, 2.5f, 3}, Case{3, 2, 2}}) {
        SCOPED_TRACE(length / distance);
        const auto made =
            dots.CreateDotLine({{0, 0, 0}, {length, 0, 0}}, Sprite(), Blend::Normal, 0, 0, distance, true);
        EXPECT_EQ(std::ssize(made), count);
        // The gaps number one fewer than the dots: three dots over a length of 5 put the second at
        // 5 / 2 = 2.5.
        EXPECT_FLOAT_EQ(made.at(1)->Object().Position().x, length / static_cast<float>(count - 1));
    }
}

} // namespace
} // namespace palq::slot
