/*
 * Checks the displays around the slot machine against the wallet they show: the balance, the level
 * with its bar and reward offer, the level window and the menu. Most tests build a scene with a
 * window manager and a wallet, add one display to it, change the wallet and then look at the texts
 * or open windows after some frames. Building the next scene destroys the previous one, while the
 * wallet's saved values and the record of offered levels carry on. Display and wallet are added
 * separately so that a test can gain levels while no display is there.
 */
#include "engine/ui/Label.hpp"
#include "slot/gui/BalanceGUIController.hpp"
#include "slot/gui/CoinsText.hpp"
#include "slot/gui/LevelGUIController.hpp"
#include "slot/gui/SlotMenuController.hpp"
#include "slot/gui/SlotPopUps.hpp"
#include "slot/machine/controls/SlotButtons.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"
#include "toolkit/sliders/PSlider.hpp"
#include "toolkit/windows/GuiController.hpp"
#include "toolkit/windows/GuiFader_v2.hpp"

namespace palq::slot {
namespace {

/// A message window with a caption, a message and the answers' buttons, as a scene would make it.
Template Message() {
    return {"Message", [](SceneObject& root) {
                root.Add<ui::Widget>(Vec2(400));
                toolkit::GuiFader_v2& fader = root.Add<toolkit::GuiFader_v2>();
                fader.winOptions.instantiatePosition = toolkit::Position::Center;
                fader.guiPanel = root.AddChild("Panel").Add<ui::Widget>(Vec2(400));
                auto& window = root.Add<toolkit::WarningMessController>();
                window.caption = root.AddChild("Caption").Add<ui::Label>();
                window.message = root.AddChild("Message").Add<ui::Label>();
                // Goes over the addresses of the window's fields, so that each gets a button of
                // its own.
                for (auto* button : {&window.yesButton, &window.noButton, &window.cancelButton}) {
                    *button = root.AddChild("Button").Add<ui::Button>();
                }
            }};
}

class SlotHud : public EngineTest {
protected:
    /// A scene's wallet, which starts before its displays, and the window manager.
    SlotPlayer& StartScene() {
        if (scene) {
            // The old scene is destroyed and given a frame to go before its successor is made, so
            // that two wallets do not stand side by side.
            scene->Destroy();
            Step();
        }
        scene = SceneObject::Create("Scene");
        windows = scene->AddChild("Windows").Add<toolkit::GuiController>();
        auto& wallet = scene->AddChild("Wallet").Add<SlotPlayer>();
        wallet.saveData = true;
        return wallet;
    }

    // Call this after StartScene, which makes the scene it builds on. The closing step lets the
    // display start, and levels gained before then may be offered at once.
    LevelGUIController& AddLevelDisplay() {
        SceneObject& object = scene->AddChild("Level");
        auto& display = object.Add<LevelGUIController>();
        display.LevelNumberText = object.AddChild("Number").Add<ui::Label>();
        display.progressSlider = object.AddChild("Bar").Add<toolkit::SimpleSlider>();
        display.LevelUpCongratulationTemplate = Message();
        Step();
        return display;
    }

    std::vector<Ref<toolkit::WarningMessController>> Offers() const {
        std::vector<Ref<toolkit::WarningMessController>> offers;
        // Every open popup is taken as a message window, so the size of the result counts all
        // popups.
        for (const auto& window : windows->GetAllPopUps()) {
            offers.emplace_back(window.As<toolkit::WarningMessController>());
        }
        return offers;
    }

    // Outlives an engine restart along with the fixture, and StartScene tests it to learn whether
    // there is still a scene to remove.
    Ref<SceneObject> scene;
    Ref<toolkit::GuiController> windows;
};

TEST(CoinsText, GroupsDigitsAndShowsAtLeastTwo) {
    // The first pair spells out its type because the braced ones after it take theirs from it; 64
    // bits are needed for the largest amount. Zero and negative amounts give a plain "0", without
    // the padding that turns 5 into "05".
    for (const auto& [amount, text] : {std::pair<std::int64_t, const char*>(1500, "1,500"),
                                       {5, "05"},
                                       {42, "42"},
                                       {0, "0"},
                                       {-30, "0"},
                                       {1234567, "1,234,567"},
                                       {9'000'000'000'000, "9,000,000,000,000"}}) {
        EXPECT_EQ(CoinsText(amount), text) << amount;
    }
    // The second argument replaces the usual format, here with one that has no grouping.
    EXPECT_EQ(CoinsText(1500, "0"), "1500");
}

TEST_F(SlotHud, TheBalanceCountsUpAtAHundredCoinsASecondWithinOneToThreeSeconds) {
    // At a hundred coins a second, 250 take 2.5 s. 50 would take 0.5 s and are slowed to 1 s,
    // while 1000 would take 10 s and are cut to 3 s.
    for (const auto& [win, seconds] : {std::pair(250, 2.5f), {50, 1.0f}, {1000, 3.0f}}) {
        SCOPED_TRACE(win);
        SlotPlayer& wallet = StartScene();
        auto& display = scene->AddChild("Balance").Add<BalanceGUIController>();
        display.balanceAmountText = display.Object().Add<ui::Label>();
        Step();
        wallet.SetCoinsCount(500);
        Step();
        EXPECT_EQ(display.balanceAmountText->Text, "500");

        wallet.AddCoins(win);
        // Looks 0.1 s before the expected end and again 0.05 s after it, so that a count that is
        // too fast fails as well as one that is too slow.
        Wait(seconds - 0.1f);
        EXPECT_NE(display.balanceAmountText->Text, CoinsText(500 + win));
        Wait(0.15f);
        EXPECT_EQ(display.balanceAmountText->Text, CoinsText(500 + win));
    }
    SlotPlayer::Instance->AddCoins(-30);
    Step();
    // A loss is not counted down: one frame later the 1500 coins of the last round read 1,470.
    EXPECT_EQ(scene->Find("Balance")->Get<ui::Label>()->Text, "1,470");
}

TEST_F(SlotHud, ALevelGainedIsOfferedOnceAndPaysOnlyWhenTaken) {
    SlotPlayer& wallet = StartScene();
    LevelGUIController& display = AddLevelDisplay();
    wallet.SetCoinsCount(100);
    wallet.AddLevelProgress(150);
    Step();
    ASSERT_EQ(Offers().size(), 1U);
    EXPECT_EQ(Offers().front()->Caption(), "3,000");
    EXPECT_EQ(Offers().front()->Message(), "1");
    EXPECT_EQ(display.LevelNumberText->Text, "1");
    Offers().front()->Cancel_Click();
    Wait(1);
    EXPECT_TRUE(Offers().empty());
    // Refusing closes the window and pays nothing, and the refused 3,000 are not added to the next
    // offer.
    EXPECT_EQ(wallet.Coins(), 100);

    wallet.AddLevel(2);
    Step();
    ASSERT_EQ(Offers().size(), 1U);
    // Two levels gained together make a single offer of 2 * 3,000.
    EXPECT_EQ(Offers().front()->Caption(), "6,000");
    Offers().front()->Yes_Click();
    Wait(1);
    EXPECT_EQ(wallet.Coins(), 6100);

    // The next scene's display remembers what was offered, and offers a level only if it was gained unseen.
    StartScene();
    AddLevelDisplay();
    EXPECT_TRUE(Offers().empty());
    StartScene();
    // Lets the wallet start in a scene without a level display, so the level gained next goes
    // unseen until the scene after it.
    Step();
    SlotPlayer::Instance->AddLevel(1);
    StartScene();
    AddLevelDisplay();
    ASSERT_EQ(Offers().size(), 1U);
    EXPECT_EQ(Offers().front()->Caption(), "3,000");
    EXPECT_EQ(Offers().front()->Message(), "4");
}

TEST_F(SlotHud, ALevelRewardLeftOpenByAGameThatEndedIsOfferedAgainOnce) {
    const TempFolder folder;
    Restart({.dataDir = folder.Path()});
    StartScene().SetCoinsCount(100);
    AddLevelDisplay();
    SlotPlayer::Instance->AddLevelProgress(120);
    Step();
    ASSERT_EQ(Offers().size(), 1U);

    // The first pass finds the unanswered offer again and takes it, 100 + 3,000 = 3,100. The
    // second must find none and the same coins, which shows that the answer was stored too.
    for (const bool take : {true, false}) {
        Restart({.dataDir = folder.Path()});
        StartScene();
        AddLevelDisplay();
        Step();
        ASSERT_EQ(Offers().size(), take ? 1U : 0U);
        if (take) {
            EXPECT_EQ(Offers().front()->Message(), "1");
            Offers().front()->Yes_Click();
            Wait(1);
        }
        EXPECT_EQ(SlotPlayer::Instance->Coins(), 3100);
    }
}

TEST_F(SlotHud, TheBarClimbsToMoreProgressAndDropsAtOnce) {
    SlotPlayer& wallet = StartScene();
    LevelGUIController& display = AddLevelDisplay();
    const auto& bar = *display.progressSlider.As<toolkit::SimpleSlider>();
    wallet.SetLevelProgress(40);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.4f);

    wallet.SetLevelProgress(60);
    Wait(0.15f);
    // Partway through the climb from 0.4 to 0.6 the bar must have left its start without having
    // reached its end.
    EXPECT_GT(bar.FillAmount(), 0.42f);
    EXPECT_LT(bar.FillAmount(), 0.58f);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.6f);

    wallet.AddLevelProgress(40);
    Step();
    // 60 + 40 fills the level, so progress returns to 0, and the bar follows within one frame
    // instead of sliding back.
    EXPECT_EQ(bar.FillAmount(), 0);
    EXPECT_EQ(display.LevelNumberText->Text, "1");
}

TEST_F(SlotHud, TheLevelWindowShowsTheProgressWithTwoDigitsAndOneDecimal) {
    SlotPlayer& wallet = StartScene();
    auto& window = scene->AddChild("LevelWindow").Add<LevelXP_PU>();
    window.XPValue = window.Object().AddChild("Value").Add<ui::Label>();
    Step();
    for (const auto& [progress, text] : {std::pair(0.0f, "00.0"), {5.5f, "05.5"}, {42.0f, "42.0"}, {99.5f, "99.5"}}) {
        wallet.SetLevelProgress(progress);
        // The window is refreshed by hand after each change, as a test of the text alone.
        window.RefreshWindow();
        EXPECT_EQ(window.XPValue->Text, text) << progress;
    }
}

TEST_F(SlotHud, TheMenuFollowsTheControlsAndNamesCoins) {
    auto& menu = Spawn<SlotMenuController>();
    const auto& lobby = menu.Object().AddChild("Lobby").Add<ui::Button>();
    const auto& quit = menu.Object().AddChild("Quit").Add<ui::Button>();
    SceneObject& maxBet = menu.Object().AddChild("MaxBet");
    const auto& locked = maxBet.Add<ui::Button>();
    maxBet.Add<LockButton>().level = 1;
    Step();
    menu.SetControlActivity(false);
    EXPECT_FALSE(lobby.IsInteractable() || quit.IsInteractable());
    EXPECT_FALSE(menu.ControlActivity());
    menu.SetControlActivity(true);
    EXPECT_TRUE(lobby.IsInteractable() && quit.IsInteractable());
    // Turning the controls back on must not override a lock: this button asks for level 1, and no
    // level has been gained here.
    EXPECT_FALSE(locked.IsInteractable()) << "a button below its level stays off";

    // Zero takes the singular as one does; the plural begins at two.
    for (const auto& [count, name] : {std::pair(0, "coin"), {1, "coin"}, {2, "coins"}, {500, "coins"}}) {
        EXPECT_EQ(SlotMenuController::GetMoneyName(count), name) << count;
    }
}

} // namespace
} // namespace palq::slot
