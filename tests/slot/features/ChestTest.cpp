/*
 * Plays the chest bonus from its opening to its payment. SlotEvents opens a popup built by
 * Chests(), the tests raise clicks on its chests, and the outcome is read from the wallet, from
 * the chest's picture and text, and from the list of open popups. A bonus that was opened but not
 * picked has to survive a restart, and one that was paid must not come back. Waits are in seconds
 * and follow the popup's animation, which lets the player pick once the chests are in.
 */
#include <climits>

#include "engine/ui/Button.hpp"
#include "slot/features/ChestBehavior.hpp"
#include "slot/features/ChestMiniGamePU.hpp"
#include "slot/features/FeatureTest.hpp"
#include "slot/features/SlotEvents.hpp"
#include "toolkit/effects/CoinProcAnim.hpp"

namespace palq::slot {
namespace {

constexpr int kChests = 4;

// One white pixel is enough, because the tests tell the pictures apart by name.
Sprite Plain(std::string_view name) {
    const std::array pixel{Color(1, 1, 1, 1)};
    return Sprite::FromPixels(name, 1, 1, pixel);
}

Template Chests(int minCoins, int maxCoins) {
    // Captures by value, because the set-up may run after Chests() has returned and its parameters
    // are gone.
    return PopupOf<ChestMiniGamePU>([=](ChestMiniGamePU& popup, SceneObject& panel) {
        popup.minCoinsInChest = minCoins;
        popup.maxCoinsInChest = maxCoins;
        popup.touchBlocker = panel.AddChild("Blocker");
        popup.coinsFountain = panel.AddChild("Fountain").Add<toolkit::CoinProcAnim>();
        for (int index = 0; index < kChests; ++index) {
            SceneObject& object = panel.AddChild("Chest");
            object.Add<ui::Image>(Plain("chest-closed"));
            object.Add<ui::Button>();
            ChestBehavior& chest = object.Add<ChestBehavior>();
            chest.closedChest = Plain("chest-closed");
            chest.openedChest = Plain("chest-open");
            chest.chestLight = object.AddChild("Light").Add<ui::Image>();
            // The light starts switched off, so a test that finds it bright knows that opening the
            // chest lit it.
            chest.chestLight->Object().SetActive(false);
            chest.coinsText = object.AddChild("Coins").Add<ui::Label>();
            chest.coinsFountainPosition = object;
            chest.move = true;
        }
    });
}

class Chest : public FeatureTest {
protected:
    // Starts the GUI before the events, which need it to show a popup. No bonus is asked for here,
    // so a popup that appears after this call alone is one left from an earlier session.
    static SlotEvents& StartEvents(int minCoins, int maxCoins) {
        StartGui();
        return Spawn<SlotEvents>([=](SlotEvents& made) { made.chestsTemplate = Chests(minCoins, maxCoins); });
    }

    static Ref<ChestMiniGamePU> Open(int minCoins, int maxCoins) {
        StartEvents(minCoins, maxCoins).ShowChestMiniGame();
        return Popups().at(0).As<ChestMiniGamePU>();
    }

    // Raises the click on the button itself. No touch is involved, so the blocker cannot stop it
    // and a second pick really reaches the popup's code.
    static void Pick(const Ref<ChestMiniGamePU>& popup, int chest) {
        popup->chests.at(chest)->Object().Get<ui::Button>()->Clicked();
    }
};

TEST_F(Chest, HoldsCoinsFromItsRangeWhichIsKeptInOrder) {
    // A maximum below the minimum is raised to it (80, 20 gives 80), and negative bounds become 0.
    // The INT_MAX case guards the draw itself: adding 1 to the upper bound to include it would
    // overflow an int.
    for (const auto& [minCoins, maxCoins, coins] : {std::tuple(50, 50, 50), std::tuple(80, 20, 80),
                                                    std::tuple(-5, -10, 0), std::tuple(INT_MAX, INT_MAX, INT_MAX)}) {
        Restart();
        const Ref<ChestMiniGamePU> popup = Open(minCoins, maxCoins);
        EXPECT_EQ(popup->maxCoinsInChest, coins);
        for (const Ref<ChestBehavior>& chest : popup->chests) {
            EXPECT_EQ(chest->Coins, coins);
        }
    }
}

// A round of the loop takes 0.35 seconds. Chest 1 is looked at 0.65 seconds in, when it must have
// begun to grow while chest 2 is still at scale 0. The blocker stays up for all 1.4 seconds of the
// loop and is gone by 1.9, which is why other tests wait 2 seconds before they pick.
TEST_F(Chest, TheChestsComeInOneAfterAnotherBehindTheBlocker) {
    const Ref<ChestMiniGamePU> popup = Open(10, 20);
    ASSERT_EQ(popup->chests.size(), kChests);
    for (int index = 0; index < kChests; ++index) {
        SCOPED_TRACE(index);
        Wait(0.3f);
        EXPECT_GT(popup->chests.at(index)->Object().LocalScale().x, 0);
        if (index + 1 < kChests) {
            EXPECT_EQ(popup->chests.at(index + 1)->Object().LocalScale().x, 0);
        }
        Wait(0.05f);
        EXPECT_TRUE(popup->touchBlocker->IsActive());
    }
    Wait(0.5f);
    EXPECT_FALSE(popup->touchBlocker->IsActive());
}

TEST_F(Chest, OnePickPaysOnceEvenAcrossARestart) {
    const Ref<ChestMiniGamePU> popup = Open(100, 200);
    Wait(2);
    const Ref<ChestBehavior> picked = popup->chests.at(1);
    Pick(popup, 1);
    EXPECT_TRUE(popup->touchBlocker->IsActive());
    EXPECT_FALSE(popup->chests.at(2)->Object().Get<ui::Button>()->IsInteractable());
    // Neither another chest nor the same one again may add to the payment. The wallet is checked
    // at once, before the opening animation has run, so the coins do not depend on the popup
    // staying open.
    Pick(popup, 2);
    Pick(popup, 1);
    EXPECT_EQ(Coins(), 500 + picked->Coins);

    Wait(1);
    EXPECT_EQ(picked->Object().Get<ui::Image>()->Sprite.Name(), "chest-open");
    EXPECT_TRUE(picked->coinsText->Object().IsActive());
    // Plain digits will do for 100 to 200; shorter and longer amounts are written differently, as
    // the next test shows.
    EXPECT_EQ(picked->coinsText->Text, std::to_string(picked->Coins));
    EXPECT_GT(picked->chestLight->Color.a, 0.7f);
    Wait(1.5f);
    EXPECT_THAT(Popups(), testing::IsEmpty());

    const std::int64_t paid = Coins();
    Step();
    Restart();
    StartEvents(100, 200);
    Wait(1);
    EXPECT_THAT(Popups(), testing::IsEmpty());
    EXPECT_EQ(Coins(), paid);
}

TEST_F(Chest, AnOpenedChestWritesItsCoinsAsTheMachineWritesAmounts) {
    // Amounts have at least two digits and a comma between thousands. Using the same minimum and
    // maximum makes the random draw certain.
    for (const auto& [coins, text] : {std::pair(5, "05"), {12345, "12,345"}}) {
        SCOPED_TRACE(coins);
        Restart();
        const Ref<ChestMiniGamePU> popup = Open(coins, coins);
        Wait(2);
        Pick(popup, 0);
        Wait(1);
        EXPECT_EQ(popup->chests.at(0)->coinsText->Text, text);
    }
}

TEST_F(Chest, ABonusLeftUnpickedComesBackAtTheNextStart) {
    Open(100, 100);
    Wait(1);
    Restart();
    // ShowChestMiniGame is not called this time, so the popup must come from the saved, unpicked
    // bonus. Its pick pays 100 on top of 500, and after another restart nothing is left to show.
    StartEvents(100, 100);
    Wait(2);
    ASSERT_EQ(Popups().size(), 1);
    Pick(Popups().at(0).As<ChestMiniGamePU>(), 0);
    EXPECT_EQ(Coins(), 600);

    Step();
    Restart();
    StartEvents(100, 100);
    Wait(1);
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

} // namespace
} // namespace palq::slot
