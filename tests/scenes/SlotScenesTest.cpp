/*
 * Plays the slot game as a player would: widgets are tapped by name, the game runs until a
 * condition holds, and the outcome is read from the scenes, the labels and the player's coins.
 * Open comes before a visit to a machine, since it collects the daily reward whose coins the
 * expected sums include. From the lobby, Enter goes to a machine and BackToLobby returns. Some
 * tests also set coins or level progress, start a bonus game or move the clock directly, then
 * check the effect on the same screens.
 */
#include <numbers>
#include <regex>

#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "playtest/TestApp.hpp"
#include "slot/data/MachineLoader.hpp"
#include "slot/features/ChestBehavior.hpp"
#include "slot/features/DealSaleGUIController.hpp"
#include "slot/features/SlotEvents.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "support/TempFolder.hpp"
#include "toolkit/windows/GuiController.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"

namespace palq {
namespace {

using slot::SlotPlayer;

// GoogleTest builds the fixture anew for each test, so one test's save and coins never reach the
// next.
class SlotScenes : public testing::Test {
protected:
    /// The lobby, with the first day's reward collected.
    void Open() {
        // Instance is tested first because the condition can run before there is a controller;
        // after that the wait lasts until a popup is up.
        app.WaitUntil("the daily reward", [] {
            return toolkit::GuiController::Instance && !toolkit::GuiController::Instance->HasNoPopUp();
        });
        app.Tap("Collect");
        app.WaitUntil("the lobby", [] { return toolkit::GuiController::Instance->HasNoPopUp(); });
    }

    void Enter(std::string_view machine) {
        app.Tap(machine);
        // The tapped name is also the awaited scene name, so a machine's button and its scene must
        // share one name.
        app.WaitUntil("the machine", [machine] { return Scenes::ActiveName() == machine; });
        app.Wait(1);
    }

    /// Through the machine's sliding menu.
    void BackToLobby() {
        app.Tap("Menu");
        app.Wait(0.5f);
        app.Tap("Lobby");
        app.WaitUntil("the lobby", [] { return Scenes::ActiveIndex() == 0; });
    }

    static std::int64_t Coins() { return SlotPlayer::Instance->Coins(); }
    static bool HasPopUp() { return !toolkit::GuiController::Instance->HasNoPopUp(); }
    // Looks the controller up on each call, so nothing is held across a change of scene. Call it
    // only in a scene that has the controller.
    static bool DealShown() {
        return Scenes::Find<slot::DealSaleGUIController>()->Object().Find("DealButton")->IsActive();
    }

    // Must stay declared before the app: members are built in order and destroyed in reverse, so
    // the app gets an existing path and is gone before its folder is.
    TempFolder folder;
    TestApp app{{.dataDir = folder.Path(), .launch = {.mode = LaunchMode::Slot}}};
};

TEST_F(SlotScenes, ANewPlayerKeepsHisCoinsAndGoesToEachMachineAndBack) {
    Open();
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    EXPECT_EQ(Coins(), 600);
    for (const char* machine : {"FruitParty", "GoldRush"}) {
        SCOPED_TRACE(machine);
        Enter(machine);
        EXPECT_EQ(Coins(), 600);
        BackToLobby();
        app.Wait(1);
        EXPECT_FALSE(HasPopUp());
    }
    // Open would not do here: the reward is already collected, so its wait for a popup could not
    // end.
    app.Restart();
    app.Wait(3);
    EXPECT_EQ(Coins(), 600);
    EXPECT_FALSE(HasPopUp());

    app.Tap("Menu");
    app.Tap("NewPlayer");
    app.Tap("Yes");
    app.Wait(1);
    // The new player's reward is still uncollected, hence 500 and not the 600 that Open leaves.
    EXPECT_EQ(Coins(), 500);
    app.Tap("Quit");
    EXPECT_TRUE(app.HasQuit());
}

/// Where a widget lies on the screen, in layout pixels.
Rect OnScreen(const ui::Widget& widget) {
    const Camera& camera = *Camera::Of(widget.Object());
    const Rect world = widget.WorldBounds();
    // Projection may turn an axis round, so the projected corners need not be the least and
    // greatest any more. Corners at (10, 700) and (60, 650) become the rectangle from (10, 650) to
    // (60, 700).
    const Vec2 corner(camera.WorldToScreen({world.min, 0}));
    const Vec2 opposite(camera.WorldToScreen({world.max, 0}));
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

/// The buttons that can be seen now which come within a few pixels of an edge of the screen.
std::vector<std::string> ButtonsAtTheEdge() {
    constexpr float kMargin = 4;
    // The screen shrunk by the margin on each side: 800 by 600 leaves 4, 4 to 796, 596.
    const Rect room{Vec2(kMargin), Screen::Size() - kMargin};
    std::vector<std::string> atEdge;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        for (const Ref<ui::Button>& button : root->GetAllInChildren<ui::Button>()) {
            // Its face and whatever it wears.
            for (const Ref<ui::Widget>& part : button->Object().GetAllInChildren<ui::Widget>()) {
                const Rect shown = OnScreen(*part);
                // An upright rectangle lies inside another exactly when both its extreme corners
                // do, so two tests cover the four edges.
                if (part->IsVisible() && (!room.Contains(shown.min) || !room.Contains(shown.max))) {
                    atEdge.push_back(fmt::format("{} of {} at {}, {} to {}, {}", part->Object().Name(),
                                                 button->Object().Name(), shown.min.x, shown.min.y, shown.max.x,
                                                 shown.max.y));
                }
            }
        }
    }
    return atEdge;
}

TEST_F(SlotScenes, EveryButtonStandsClearOfTheScreensEdges) {
    Open();
    EXPECT_THAT(ButtonsAtTheEdge(), testing::IsEmpty()) << "the lobby";
    for (const char* machine : {"FruitParty", "GoldRush"}) {
        SCOPED_TRACE(machine);
        Enter(machine);
        EXPECT_THAT(ButtonsAtTheEdge(), testing::IsEmpty());
        BackToLobby();
    }
}

/// The countdowns on the screen, such as "19:59" or "01:59:58".
std::vector<std::string> ShownCountdowns() {
    static const std::regex kClock(R"(\d\d:\d\d(:\d\d)?)");
    std::vector<std::string> clocks;
    // regex_match must match the whole text, so a label with other words around its time is not
    // counted.
    std::ranges::copy_if(ui::Label::VisibleTexts(), std::back_inserter(clocks),
                         [](const std::string& text) { return std::regex_match(text, kClock); });
    return clocks;
}

TEST_F(SlotScenes, TheLobbysCountdownsShowTheirTimeAsSoonAsItIsBack) {
    // The gift's, the daily spin's and the deal's: a new player's, all begun on this start, at once too.
    constexpr std::size_t kCountdowns = 3;
    app.WaitUntil("the lobby", [] { return Scenes::ActiveIndex() == 0; });
    // Two steps are far less than a second, so a countdown that stayed blank until its next tick
    // would be missing from the count.
    app.Step(2);
    EXPECT_EQ(ShownCountdowns().size(), kCountdowns) << testing::PrintToString(ui::Label::VisibleTexts());
    Open();
    ASSERT_EQ(ShownCountdowns().size(), kCountdowns);
    Enter("FruitParty");
    app.Tap("Menu");
    app.Wait(0.5f);
    app.Tap("Lobby");
    app.WaitUntil("the lobby", [] { return Scenes::ActiveIndex() == 0; });
    app.Step(2);
    EXPECT_EQ(ShownCountdowns().size(), kCountdowns) << testing::PrintToString(ui::Label::VisibleTexts());
}

TEST_F(SlotScenes, FiveLinesAtABetOfTwoCostTenAndAShortWalletIsRefused) {
    Open();
    Enter("FruitParty");
    const slot::SlotControls& controls = *slot::SlotController::CurrentSlot->controls;
    // A line's tab selects the lines up to it, and the tab of the highest selected line lets that one go.
    ASSERT_EQ(controls.SelectedLinesCount(), 20);
    // Each pair starts from the count the one before it left. From 20 lines, tab 5 leaves the 4
    // below it, tab 3 then leaves 2, and tab 2 leaves 1. Tab 1 cannot go below one line, and tab
    // 7, not selected by then, selects 7.
    for (const auto [tab, lines] : {std::pair(5, 4), {3, 2}, {2, 1}, {1, 1}, {7, 7}}) {
        app.Tap(fmt::format("Line{}", tab));
        EXPECT_EQ(controls.SelectedLinesCount(), lines) << "after the tab " << tab;
    }
    app.Tap("LinesMinus");
    app.Tap("LinesMinus");
    EXPECT_EQ(controls.SelectedLinesCount(), 5);
    // Five lines at a bet of 2 make the total of 10.
    app.Tap("BetPlus");
    app.WaitUntil("the bet", [&] { return controls.TotalBet() == 10; });

    // One coin short of the total bet; the refusal must take none of the 9.
    SlotPlayer::Instance->SetCoinsCount(9);
    app.Tap("Spin");
    app.WaitUntil("the refusal", [] { return HasPopUp(); });
    EXPECT_THAT(ui::Label::VisibleTexts(), testing::Contains("You have no money."));
    EXPECT_EQ(Coins(), 9);
    app.WaitUntil("the refusal to go", [] { return !HasPopUp(); });

    // Exactly the total bet, the least that is accepted. The coins are read half a second into the
    // spin, so the 0 shows the stake is taken at the start and not when the reels stop.
    SlotPlayer::Instance->SetCoinsCount(10);
    app.Tap("Spin");
    app.Wait(0.5f);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(SlotScenes, EscapeLeavesAMachineOnlyOnceItsSpinIsOver) {
    Open();
    Enter("FruitParty");
    app.Tap("Spin");
    app.Wait(0.3f);
    app.PressKey(Key::Escape);
    app.Wait(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "FruitParty");
    app.WaitUntil("the spin to end", [] { return !slot::SlotController::CurrentSlot->ReelsSpin(); });
    // The reels' standing still is not yet taken as the end of the spin, so the second Escape
    // waits two seconds more.
    app.Wait(2);
    app.PressKey(Key::Escape);
    app.WaitUntil("the lobby", [] { return Scenes::ActiveIndex() == 0; });
}

TEST_F(SlotScenes, ALevelRewardIsOfferedOnceWhateverTheScene) {
    Open();
    Enter("FruitParty");
    SlotPlayer::Instance->AddLevelProgress(100);
    app.Tap("Yes");
    // The level's reward adds 3000 to the 600 from Open. The same sum is checked again in the
    // lobby, where a second offer would show as a popup.
    app.WaitUntil("the reward", [] { return Coins() == 3600; });
    BackToLobby();
    app.Wait(2);
    EXPECT_FALSE(HasPopUp());
    EXPECT_EQ(Coins(), 3600);
}

TEST_F(SlotScenes, AChestAndABonusWheelEachPayOnce) {
    Open();
    Enter("GoldRush");
    // Both pay the machine's prizes in total bets, so that they are worth the same share of the bets at every stake.
    const slot::BonusPrizeData prizes = slot::MachineLoader::Load("gold-rush").bonusPrizes;
    // Taken before either bonus game, as both prizes are measured against this one bet.
    const std::int64_t bet = slot::SlotController::CurrentSlot->controls->TotalBet();
    slot::SlotEvents::Instance->ShowChestMiniGame();
    app.Tap("Chest2");
    app.Wait(0.2f);
    const std::int64_t afterChest = Coins();
    EXPECT_GE(afterChest, 600 + slot::BonusCoins(bet, prizes.chestMinHalfBets));
    EXPECT_LE(afterChest, 600 + slot::BonusCoins(bet, prizes.chestMaxHalfBets));
    app.WaitUntil("the chests to close", [] { return !HasPopUp(); });
    // The coins were read 0.2 seconds after the pick; the same sum here means that closing the
    // chests pays nothing more.
    EXPECT_EQ(Coins(), afterChest);

    slot::SlotEvents::Instance->ShowFortuneWheel();
    const auto& wheel = *Scenes::Find<wheel::FortuneWheelInstantiator>();
    // This wait ends only on a gain, so it relies on the wheel's prize being more than zero.
    app.WaitUntil("the wheel to pay", [&] { return Coins() > afterChest; });
    app.WaitUntil("the wheel to close", [&] { return !wheel.MiniGame(); });
    const std::int64_t won = Coins() - afterChest;
    // Whole division drops a remainder: with a bet of 20, a win of 110 would pass as 5 bets. The
    // remainder is therefore checked as well.
    EXPECT_THAT(prizes.wheelSectorBets, testing::Contains(won / bet));
    EXPECT_EQ(won % bet, 0);
    // Time for a late second payment to show up.
    app.Wait(3);
    EXPECT_EQ(Coins(), afterChest + won);
}

TEST_F(SlotScenes, OnlyThePickedChestLightsUpAndItsLightPulses) {
    Open();
    Enter("GoldRush");
    slot::SlotEvents::Instance->ShowChestMiniGame();
    app.WaitUntil("the chests", [] { return Scenes::FindAll<slot::ChestBehavior>().size() == 3; });
    const auto lit = [] {
        std::vector<std::string> names;
        for (const Ref<slot::ChestBehavior>& chest : Scenes::FindAll<slot::ChestBehavior>()) {
            if (chest->chestLight->Object().IsActive()) {
                names.push_back(chest->Object().Name());
            }
        }
        return names;
    };
    // Long enough for a light that came on by itself, before a pick, to be seen.
    app.Wait(1.5f);
    EXPECT_THAT(lit(), testing::IsEmpty());

    app.Tap("Chest2");
    app.WaitUntil("the chest to open", [&] { return !lit().empty(); });
    EXPECT_THAT(lit(), testing::ElementsAre("Chest2"));
    // Kept in a variable because std::ranges::find on a temporary list gives no usable iterator.
    const auto chests = Scenes::FindAll<slot::ChestBehavior>();
    const ui::Image& light =
        *(*std::ranges::find(chests, "Chest2", [](const auto& chest) { return chest->Object().Name(); }))->chestLight;
    // The extremes start at the opposite ends of the range, so the first frame replaces both
    // unless it is itself at an end.
    float faintest = 1;
    float brightest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        app.Step();
        faintest = std::min(faintest, light.Color.a);
        brightest = std::max(brightest, light.Color.a);
    }
    // The cosine of an eighth of a turn is about 0.707, so the alpha must dip to between 0.687 and
    // 0.727 and rise to at least 0.99 within the 60 frames. A steady light would fail one of the
    // two.
    EXPECT_NEAR(faintest, std::cos(std::numbers::pi_v<float> / 4), 0.02f);
    EXPECT_NEAR(brightest, 1, 0.01f);
}

TEST_F(SlotScenes, TheDealGivesItsCoinsOnceInEachWindow) {
    Open();
    app.Tap("Deal");
    app.Tap("TakeDeal");
    app.WaitUntil("the deal's coins", [] { return Coins() == 600 + 2500; });
    app.Wait(1);
    EXPECT_FALSE(DealShown());

    // Four hours and a minute pass on the wall clock alone; the wait after it gives the game time
    // to notice and show the button again.
    WallClock::Jump(TimeSpan::FromSeconds(4 * 3600 + 60));
    app.Wait(1);
    EXPECT_TRUE(DealShown());
    app.Tap("Deal");
    app.Tap("TakeDeal");
    // The second deal adds to the first: 600 + 2 * 2500 = 5600.
    app.WaitUntil("the deal's coins", [] { return Coins() == 600 + 2 * 2500; });
}

} // namespace
} // namespace palq
