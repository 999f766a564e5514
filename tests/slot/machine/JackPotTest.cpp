/*
 * Plays a three-reel machine with a jackpot, and then one with held reels, and checks the coins,
 * events and stored amounts that result. The jackpot grows on each spin and pays when the window
 * holds exactly its number of equal symbols, after which it falls back to its start amount.
 * Planned stops decide whether that happens, so the wallet sums can be worked out by hand. The
 * hold tests press the buttons of a hold feature tied to the controls and follow the bet
 * multiplier and the reel positions.
 */
#include "engine/render/SpriteRenderer.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/features/GameEvents.hpp"
#include "slot/machine/MachineTest.hpp"
#include "slot/machine/reels/HoldFeature.hpp"
#include "slot/player/CoinCap.hpp"
#include "wheel/LampsController.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAre;

/// Stops {0, 0, 0} fill the window with 0s; stops {3, 3, 3} show 1, 2 and 3 on each reel.
MachineRecipe JackPotMachine(int symbols) {
    MachineRecipe recipe;
    recipe.strips.assign(3, {0, 0, 0, 1, 2, 3, 4});
    // Stops {0, 0, 0} give nine 0s in the three by three window, so a count of 9 is met and a
    // count of 8 is exceeded.
    recipe.jackPotSymbols = symbols;
    return recipe;
}

class JackPots : public MachineTest {
protected:
    JackPot& Mega() const { return *Controls().JackPots().at(0); }
};

TEST_F(JackPots, GrowsEachSpinPaysAnExactCountAndStartsAgain) {
    Start(JackPotMachine(9));
    Controls().saveData = true;
    std::vector<std::int64_t> shown;
    GameEvents::ChangeJackpotEvent->Add(
        Unowned{[&shown](const std::string& machine, const std::string& name, std::int64_t amount) {
            if (machine == "Test" && name == "Mega") {
                shown.push_back(amount);
            }
        }});
    Plan({3, 3, 3});
    ASSERT_TRUE(Spin());
    EXPECT_EQ(Mega().Amount(), 110);
    Plan({0, 0, 0});
    ASSERT_TRUE(Spin());
    // The lines pay 10 each, and the jackpot pays the 120 that it held at the end of the spin.
    EXPECT_EQ(Wallet().Coins(), 500 - 3 - 3 + 30 + 120);
    EXPECT_EQ(Wallet().WinCoins(), 150);
    EXPECT_EQ(Mega().Amount(), 100);
    // The amount goes from 100 to 110 on the first spin and to 120 on the second, before the win
    // puts it back to 100.
    EXPECT_THAT(shown, ElementsAre(110, 120, 100));
    EXPECT_EQ(JackPot::GetJPAmount("Test", "Mega", 0), 100);
    EXPECT_EQ(TakeErrors(""), 0);
}

TEST_F(JackPots, ItsWinLightsItsRendererAndSweepsItsLampsUntilTheWinObjectGoes) {
    Start(JackPotMachine(9));
    SceneObject& ring = SceneObject::Create("Lamps");
    for (int lamp = 0; lamp < 4; ++lamp) {
        ring.AddChild("Lamp").Add<SpriteRenderer>(Sprite("white-disc"));
    }
    auto& lamps = ring.Add<wheel::LampsController>();
    lamps.lampOn = Sprite("white-disc");
    // Starts in a mode other than Sequence, so that the later check shows the change made by the
    // win.
    lamps.lampFlash = wheel::LampsFlash::NoneDisabled;
    auto& glow = SceneObject::Create("Glow").Add<SpriteRenderer>(Sprite("white-disc"));
    glow.SetEnabled(false);
    Mega().lamps.emplace_back(lamps);
    Mega().winRenderers.emplace_back(glow);
    Mega().jackPotWinTemplate = {"Win", [](SceneObject& win) { win.Add<JackPotWin>(); }};
    Step();
    const auto lit = [&lamps] {
        // Counts the lamps whose lit renderer belongs to an active object.
        return std::ranges::count_if(lamps.lampsOn, [](const Ref<Renderer>& on) { return on->Object().IsActive(); });
    };
    Mega().WinShow();
    Wait(0.1f);
    EXPECT_TRUE(glow.IsEnabled());
    EXPECT_EQ(lamps.lampFlash, wheel::LampsFlash::Sequence);
    EXPECT_GT(lit(), 0);
    Mega().WinCancel();
    Wait(0.5f);
    EXPECT_FALSE(glow.IsEnabled());
    EXPECT_EQ(lit(), 0);
}

TEST_F(JackPots, MoreSymbolsThanItsCountDoNotWin) {
    Start(JackPotMachine(8));
    Plan({0, 0, 0});
    ASSERT_TRUE(Spin());
    // Nine 0s against a count of 8: the jackpot only grows, and the wallet gets the three line
    // pays of 10 less the bet of 3.
    EXPECT_EQ(Mega().Amount(), 110);
    EXPECT_EQ(Wallet().Coins(), 500 - 3 + 30);
}

TEST_F(JackPots, KeepsItsAmountPerMachineAndRaisesAStoredOneBelowItsStart) {
    Start(JackPotMachine(9));
    // The key joins the machine and the jackpot name. Loading raises the stored 40 to the start
    // amount of 100 and writes that back.
    Preferences::SetString("Test_vt_slot_jackpot_Mega", "40");
    Controls().saveData = true;
    Mega().Load();
    EXPECT_EQ(Mega().Amount(), 100);
    EXPECT_EQ(Preferences::GetString("Test_vt_slot_jackpot_Mega"), "100");
    // Five percent of 999 is 49.95, and the fraction is dropped, so the amount grows by 49.
    Mega().incType = JackPotIncType::Percent;
    Mega().incValue = 5;
    Mega().startAmount = 999;
    Mega().SetCount(999);
    Mega().Increase();
    EXPECT_EQ(Mega().Amount(), 999 + 49);
}

TEST_F(JackPots, StopsGrowingAtTheMostThatAWalletHoldsAndLoadsALargerOneAsThat) {
    Start(JackPotMachine(9));
    Preferences::SetString("Test_vt_slot_jackpot_Mega", "9223372036854775807");
    Controls().saveData = true;
    Mega().Load();
    EXPECT_EQ(Mega().Amount(), kMostCoins);
    EXPECT_EQ(JackPot::GetJPAmount("Test", "Mega", 0), kMostCoins);
    // A plain sum with the largest 64-bit value would overflow; both ways of growing must stop at
    // kMostCoins instead.
    Mega().incValue = std::numeric_limits<std::int64_t>::max();
    Mega().Increase();
    Mega().Add(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Mega().Amount(), kMostCoins);
    // The other end of the range: however much is taken away, the start amount of 100 remains.
    Mega().Add(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Mega().Amount(), 100);
}

TEST_F(JackPots, ADisplayElsewhereFollowsOnlyItsOwnMachine) {
    Start(JackPotMachine(9));
    JackPotInfo& same = Spawn<JackPotInfo>([](JackPotInfo& info) {
        info.machineID = "Test";
        info.jpName = "Mega";
    });
    JackPotInfo& other = Spawn<JackPotInfo>([](JackPotInfo& info) {
        info.machineID = "Other";
        info.jpName = "Mega";
    });
    Step();
    // Both displays share the jackpot's name, so only the machine id tells them apart. The change
    // reaches the one on "Test" as 100 + 25.
    Mega().Add(25);
    EXPECT_EQ(same.Amount(), 125);
    EXPECT_EQ(other.Amount(), 0);
}

class Holds : public MachineTest {
protected:
    // Needs a started machine, since it ties the feature to the controls. The buttons are added in
    // reel order, because the index of a button is the index of the reel it holds.
    HoldFeature& AddHolds() {
        HoldFeature& hold = Spawn<HoldFeature>([](HoldFeature& made) {
            for (int reel = 0; reel < 3; ++reel) {
                toolkit::SceneButton& button = made.Object().AddChild("Hold").Add<toolkit::SceneButton>();
                button.canFixed = true;
                made.holdButtons.push_back(button);
            }
        });
        Controls().hold = hold;
        Step();
        return hold;
    }

    // A full press and release, which changes the button between held and let go.
    static void Press(const Ref<toolkit::SceneButton>& button) {
        const toolkit::TouchPadEventArgs touch;
        button->PointerDown(touch);
        button->PointerUp(touch);
    }
};

TEST_F(Holds, HoldingAThirdReelLetsGoOfTheFirstAndHeldReelsStayWhileTheBetGrows) {
    Start();
    HoldFeature& hold = AddHolds();
    std::vector<int> multipliers;
    hold.ChangeBetMultiplierEvent.Add(Unowned{[&multipliers](int multiplier) { multipliers.push_back(multiplier); }});
    for (const Ref<toolkit::SceneButton>& button : hold.holdButtons) {
        Press(button);
    }
    // One held reel doubles the bet and two make it four times as large. The third press lets go
    // of the first reel, so two are still held and the multiplier stays 4, for a total of 3 x 4 =
    // 12.
    EXPECT_THAT(hold.GetHoldReels(), ElementsAre(false, true, true));
    EXPECT_THAT(multipliers, ElementsAre(2, 4, 4));
    EXPECT_EQ(Controls().TotalBet(), 12);
    // Taken before the spin, whose plan asks every reel for stop 2. Only the free first reel may
    // end there.
    const int held = slot->slotGroupsBeh[1]->CurrOrderPosition();
    Plan({2, 2, 2});
    ASSERT_TRUE(Spin());
    EXPECT_EQ(Wallet().Coins(), 500 - 12);
    EXPECT_EQ(slot->slotGroupsBeh[0]->CurrOrderPosition(), 2);
    EXPECT_EQ(slot->slotGroupsBeh[1]->CurrOrderPosition(), held);
    // Pressing a held button lets go of its reel; one held reel is left, hence 2.
    Press(hold.holdButtons[1]);
    EXPECT_EQ(hold.GetMultiplier(), 2);
    EXPECT_EQ(multipliers.back(), 2);
}

} // namespace
} // namespace palq::slot
