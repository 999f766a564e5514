#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/features/GameEvents.hpp"
#include "slot/features/SlotStatistic.hpp"
#include "slot/machine/MachineTest.hpp"
#include "support/TempFolder.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAreArray;

/// Three of a kind pays by the symbol, and exactly three scatters (icon 4) pay 2 anywhere.
MachineRecipe Paying() {
    MachineRecipe recipe;
    recipe.strips = {{0, 0, 1, 4, 2, 3, 1}, {0, 1, 1, 2, 4, 3}, {1, 0, 2, 2, 4, 3, 0, 1}};
    recipe.payTable = {PayLine({0, 0, 0}, 5, 0), PayLine({1, 1, 1}, 8, 0), PayLine({2, 2, 2}, 12, 0),
                       PayLine({3, 3, 3}, 20, 0), PayLine({1, 1, -1}, 1, 0)};
    recipe.useScatter = true;
    recipe.scatterPays = {ScatterPay{.scattersCount = 3, .pay = 2}};
    return recipe;
}

/// What a window pays per line bet, worked out here from the strips alone.
std::int64_t PayOf(const MachineRecipe& recipe, const std::vector<std::vector<int>>& window) {
    std::int64_t pay = 0;
    for (const std::vector<int>& rows : recipe.lines) {
        int best = 0;
        for (const PayLine& payLine : recipe.payTable) {
            bool matches = true;
            for (std::size_t reel = 0; reel < rows.size(); ++reel) {
                // Rows are counted from the top, the window from the bottom.
                const int shown = window[reel][2 - rows[reel]];
                matches = matches && (payLine.line[reel] < 0 || payLine.line[reel] == shown);
            }
            best = matches ? std::max(best, payLine.pay) : best;
        }
        pay += best;
    }
    int scatters = 0;
    for (const std::vector<int>& column : window) {
        scatters += static_cast<int>(std::ranges::count(column, recipe.scatterId));
    }
    return pay + (scatters == 3 ? 2 : 0);
}

class SpinCycle : public MachineTest {};

TEST_F(SpinCycle, PaysWhatTheStripsShowAndKeepsTheWalletExact) {
    Random::Seed(7);
    const MachineRecipe recipe = Paying();
    Start(recipe);
    Controls().SetLineBet(2);
    Wallet().SetCoinsCount(100000);
    SlotStatistic::Clear();
    int announced = 0;
    GameEvents::SpinEvent->Add(Unowned{[&announced](const std::string& machine) { announced += machine == "Test"; }});
    std::int64_t paid = 0;
    int wins = 0;
    for (int spin = 0; spin < 200; ++spin) {
        const std::int64_t before = Wallet().Coins();
        ASSERT_TRUE(Spin()) << "spin " << spin;
        std::vector<std::vector<int>> expected;
        for (std::size_t reel = 0; reel < 3; ++reel) {
            expected.push_back(StripWindow(recipe.strips[reel], slot->RandsCache().at(reel)));
        }
        ASSERT_THAT(Window(), ElementsAreArray(expected)) << "spin " << spin;
        const std::int64_t pay = PayOf(recipe, expected) * 2;
        ASSERT_EQ(Wallet().Coins(), before - 6 + pay) << "spin " << spin;
        ASSERT_EQ(Wallet().WinCoins(), pay);
        wins += pay > 0 ? 1 : 0;
        paid += pay;
    }
    EXPECT_GT(wins, 20);
    EXPECT_LT(wins, 180);
    // The statistic saw every spin, its bet and its win.
    EXPECT_EQ(announced, 200);
    ASSERT_EQ(SlotStatistic::Get().size(), 200U);
    double recorded = 0;
    for (const StatisticData& record : SlotStatistic::Get()) {
        EXPECT_EQ(record.bet, 6);
        recorded += record.winCoins;
    }
    EXPECT_EQ(recorded, static_cast<double>(paid));
}

// The level progress of a win's lines and scatters is the player's once the spin is evaluated, though the show adds it
// last and in steps; a game closed at any moment of the show ends where the whole show would have, once.
TEST_F(SpinCycle, AGameClosedDuringTheShowStillAddsTheWinsLevelProgressInItsSteps) {
    MachineRecipe recipe;
    recipe.payTable = {PayLine({0, 0, 0}, 10, 0), PayLine({1, 1, 1}, 5, 0)};
    recipe.payTable[0].levelProgress = 50;
    recipe.payTable[1].levelProgress = 50;
    recipe.useScatter = true;
    recipe.scatterPays = {ScatterPay{.scattersCount = 3, .levelProgress = 30}};
    // The middle row wins on 0, the top one on 1, and the bottom one shows three scatters: from 60, the show adds 30,
    // then 2 for each line, then 50 and 50. The second step passes a level and drops what is over, so the parts
    // added as one sum would end at level 1 and 0.
    const TempFolder folder;
    const auto play = [this, &recipe, &folder](const std::function<bool()>& leave) {
        Restart({.dataDir = folder.Path()});
        Spawn<SlotPlayer>([](SlotPlayer& wallet) { wallet.saveData = true; });
        Spawn<toolkit::GuiController>().MessageWindowTemplate = MessageWindow();
        Step();
        Wallet().SetLevelProgress(60);
        Start(recipe);
        Plan({4, 4, 4});
        Click(Controls().spinButton);
        Step();
        for (int frame = 0; frame < 30 * 60 && !leave(); ++frame) {
            Step();
        }
    };
    const auto reopened = [this, &folder] {
        Restart({.dataDir = folder.Path()});
        Spawn<SlotPlayer>([](SlotPlayer& wallet) { wallet.saveData = true; });
        Step();
        return std::pair(Wallet().Level(), Wallet().LevelProgress());
    };
    play([this] { return AtRest(); });
    ASSERT_EQ(std::pair(Wallet().Level(), Wallet().LevelProgress()), std::pair(1, 50.0f));
    EXPECT_EQ(reopened(), std::pair(1, 50.0f));

    struct Leaving {
        const char* when;
        std::function<bool()> reached;
    };
    const std::vector<Leaving> moments{
        {"as the spin is evaluated", [this] { return Wallet().LevelProgressOwed() > 0; }},
        {"after the scatter's step", [this] { return Wallet().LevelProgress() == 90; }},
        {"after the lines' step", [this] { return Wallet().LevelProgress() == 94; }},
        {"after the level up", [this] { return Wallet().Level() == 1; }},
    };
    for (const auto& [when, reached] : moments) {
        SCOPED_TRACE(when);
        Preferences::DeleteAll();
        Step();
        bool left = false;
        play([&left, &reached] { return left = reached(); });
        ASSERT_TRUE(left);
        EXPECT_EQ(reopened(), std::pair(1, 50.0f));
        EXPECT_EQ(reopened(), std::pair(1, 50.0f));
    }
}

TEST_F(SpinCycle, RefusesASpinItCannotPlayAndTakesNothing) {
    struct Case {
        std::vector<std::vector<int>> lines;
        std::int64_t coins;
        const char* message;
    };
    for (const auto& [lines, coins, message] :
         {Case{{{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}}, 9, "You have no money."},
          Case{{}, 500, "Please select a any line."}}) {
        SCOPED_TRACE(message);
        Restart();
        MachineRecipe recipe;
        recipe.lines = lines;
        Start(recipe);
        Controls().SetLineBet(2);
        Wallet().SetCoinsCount(coins);
        Click(Controls().spinButton);
        Step();
        EXPECT_EQ(MessageShown(), message);
        EXPECT_EQ(slot->SpinCount(), 0U);
        EXPECT_EQ(Wallet().Coins(), coins);
        EXPECT_TRUE(WaitForRest());
    }
}

// A free spin costs nothing, so a balance below the bet, which the bet's buttons could not lower while free spins
// wait, plays it too.
TEST_F(SpinCycle, FreeSpinsPlayWhateverTheBalanceAndTakeNothing) {
    Start();
    Controls().autoPlayFreeSpins = false;
    Controls().AddFreeSpins(1);
    Wallet().SetCoinsCount(2);
    Click(Controls().spinButton);
    Step();
    EXPECT_EQ(MessageShown(), "");
    EXPECT_EQ(Controls().FreeSpins(), 0);
    EXPECT_EQ(slot->SpinCount(), 1U);
    EXPECT_TRUE(WaitForRest());
    EXPECT_GE(Wallet().Coins(), 2);
}

TEST_F(SpinCycle, FreeSpinsThatDoNotPlayThemselvesWaitForTheSpinButtonAndCountDown) {
    MachineRecipe recipe;
    recipe.labels = true;
    Start(recipe);
    Controls().autoPlayFreeSpins = false;
    Controls().AddFreeSpins(2);
    const auto restsOnTheSpinButton = [this] {
        for (int frame = 0; frame < 2000; ++frame) {
            Step();
            if (dynamic_cast<const LooseState*>(slot->Machine().CurrentState()) && !slot->ReelsSpin() &&
                Controls().spinButton->IsInteractable()) {
                return true;
            }
        }
        return false;
    };
    struct Case {
        const char* duringSpin;
        const char* atRest;
        bool othersOn;
    };
    // Only the spin button is on while free spins are left; the last one gives every control back.
    for (const auto& [duringSpin, atRest, othersOn] : {Case{"1", "1", false}, Case{"0", "SPIN", true}}) {
        SCOPED_TRACE(duringSpin);
        Plan({1, 0, 0});
        Click(Controls().spinButton);
        EXPECT_EQ(Controls().SpinText->Text, duringSpin);
        ASSERT_TRUE(restsOnTheSpinButton());
        EXPECT_EQ(Controls().SpinText->Text, atRest);
        EXPECT_EQ(Controls().autoSpinButton->IsInteractable(), othersOn);
        EXPECT_EQ(Controls().linesController->ControlActivity(), othersOn);
    }
    EXPECT_EQ(slot->SpinCount(), 2U);
    EXPECT_EQ(Wallet().Coins(), 500);
}

TEST_F(SpinCycle, ABetOfTheWholeBalancePlaysAndLeavesNothing) {
    Start();
    Plan({1, 0, 0});
    Wallet().SetCoinsCount(3);
    ASSERT_TRUE(Spin());
    EXPECT_EQ(Wallet().Coins(), 0);
    EXPECT_EQ(slot->SpinCount(), 1U);
}

TEST_F(SpinCycle, TheControlsComeBackOnAfterEveryKindOfEnding) {
    enum class Play { Spin, LongPress, AutoButton };
    struct Case {
        const char* name;
        Play play;
        int autoSpins;
        std::vector<std::vector<int>> stops;
    };
    // Stops {0, 0, 0} show three 0s on the bottom row: a win on line 3. Stops {1, 0, 0} lose.
    for (const auto& [name, play, autoSpins, stops] :
         {Case{"a loss", Play::Spin, 1, {{1, 0, 0}}}, Case{"a win", Play::Spin, 1, {{0, 0, 0}}},
          Case{"auto spins ending on a loss", Play::AutoButton, 2, {{0, 0, 0}, {1, 0, 0}}},
          Case{"auto spins ending on a win", Play::LongPress, 2, {{1, 0, 0}, {0, 0, 0}}},
          Case{"free spins", Play::Spin, 1, {{3, 3, 3}, {1, 0, 0}, {0, 0, 0}}}}) {
        SCOPED_TRACE(name);
        Restart();
        MachineRecipe recipe;
        recipe.useScatter = true;
        recipe.scatterId = 4;
        recipe.scatterPays = {ScatterPay{.scattersCount = 3, .freeSpins = 2}};
        Start(recipe);
        Controls().SetAutoSpinsCount(autoSpins);
        for (const std::vector<int>& stop : stops) {
            Plan(stop);
        }
        if (play == Play::Spin) {
            Click(Controls().spinButton);
        } else if (play == Play::AutoButton) {
            Click(Controls().autoSpinButton);
        } else {
            Controls().spinButton->PointerDown();
            Wait(2.1f);
            Controls().spinButton->PointerUp();
        }
        Step();
        ASSERT_TRUE(WaitForRest(60));
        EXPECT_FALSE(Controls().Auto());
        EXPECT_EQ(slot->SpinCount(), stops.size());
        EXPECT_TRUE(planned.empty());
    }
}

TEST_F(SpinCycle, FreeSpinsCostNothingAndPlayThemselves) {
    MachineRecipe recipe;
    recipe.useScatter = true;
    recipe.scatterPays = {ScatterPay{.scattersCount = 3, .freeSpins = 2}};
    Start(recipe);
    Controls().SetLineBet(3);
    int ended = 0;
    slot->EndFreeGamesEvent.Add(Unowned{[&ended] { ++ended; }});
    // Three scatters on the top row give 2 free spins for each coin of the line bet. The free spins lose but for the
    // last, which shows three 0s on the bottom row.
    Plan({2, 2, 2});
    for (int free = 0; free < 5; ++free) {
        Plan({0, 1, 2});
    }
    Plan({0, 0, 0});
    ASSERT_TRUE(Spin());
    EXPECT_EQ(slot->SpinCount(), 7U);
    EXPECT_EQ(Wallet().Coins(), 500 - 9 + 30);
    EXPECT_EQ(Controls().FreeSpins(), 0);
    EXPECT_EQ(ended, 1);
}

TEST_F(SpinCycle, AutoModeStopsOnTheSpinButtonAndLeavesTheAutoButtonOnAfterALossOnly) {
    Start();
    Controls().SetAutoSpinsCount(5);
    // A loss, then a win, then the player stops auto mode in the win's show.
    Plan({1, 0, 0});
    Plan({0, 0, 0});
    Click(Controls().autoSpinButton);
    Step();
    // While an auto spin turns and while its win is shown, only the spin button stops auto mode.
    EXPECT_TRUE(slot->ReelsSpin());
    EXPECT_FALSE(Controls().autoSpinButton->IsInteractable());
    EXPECT_TRUE(Controls().spinButton->IsInteractable());
    Wait(0.8f);
    EXPECT_TRUE(Controls().Auto());
    for (int frame = 0; frame < 600 && !dynamic_cast<const LooseState*>(slot->Machine().CurrentState()); ++frame) {
        Step();
    }
    EXPECT_TRUE(Controls().autoSpinButton->IsInteractable());
    EXPECT_FALSE(Controls().linesController->ControlActivity());
    for (int frame = 0; frame < 600 && !dynamic_cast<const WinState*>(slot->Machine().CurrentState()); ++frame) {
        Step();
    }
    EXPECT_FALSE(Controls().autoSpinButton->IsInteractable());
    Click(Controls().spinButton);
    EXPECT_FALSE(Controls().Auto());
    EXPECT_FALSE(Controls().spinButton->IsInteractable());
    EXPECT_TRUE(WaitForRest());
    EXPECT_EQ(slot->SpinCount(), 2U);
}

TEST_F(SpinCycle, AnEndlessSpinStopsOnlyOnTheNextPressAndIgnoresTheAutoButton) {
    Start();
    Controls().manualStop = true;
    Click(Controls().spinButton);
    Click(Controls().autoSpinButton);
    Wait(2);
    EXPECT_TRUE(slot->ReelsSpin());
    EXPECT_FALSE(Controls().Auto());
    Click(Controls().spinButton);
    EXPECT_FALSE(Controls().spinButton->IsInteractable());
    EXPECT_TRUE(WaitForRest());
    EXPECT_EQ(slot->SpinCount(), 1U);
}

TEST_F(SpinCycle, ALongPressStartsAutoSpinsOnlyWhenTheControlsSaySo) {
    for (const bool holdToAutoSpin : {true, false}) {
        SCOPED_TRACE(holdToAutoSpin);
        Restart();
        Start();
        Controls().holdToAutoSpin = holdToAutoSpin;
        Controls().SetAutoSpinsCount(3);
        for (int spin = 0; spin < 3; ++spin) {
            Plan({1, 0, 0});
        }
        Controls().spinButton->PointerDown();
        Wait(2.1f);
        Controls().spinButton->PointerUp();
        Step();
        EXPECT_TRUE(WaitForRest());
        EXPECT_EQ(slot->SpinCount(), holdToAutoSpin ? 3U : 1U);
        EXPECT_EQ(Wallet().Coins(), 500 - 3 * static_cast<int>(slot->SpinCount()));
    }
}

TEST_F(SpinCycle, LogsEachStateItEntersAndWhereFrom) {
    LogReader log(LogLevel::Debug);
    Start();
    Plan({0, 0, 0});
    ASSERT_TRUE(Spin());
    std::vector<std::string> trail;
    for (const LogLine& line : log.Lines()) {
        if (line.text.find("State") != std::string::npos || line.text.starts_with("Spin Substate")) {
            trail.push_back(line.text);
        }
    }
    // The spin state has let go of its inner state by the time the win state is entered.
    EXPECT_THAT(trail, ElementsAreArray({"IddleState - enter from: ", "IddleState - Spin Click",
                                         "IddleState - Exit To: PreSpinState", "PreSpinState - Enter From: IddleState",
                                         "PreSpinState  - go to spin state", "SpinState - Enter From: PreSpinState",
                                         "Spin Substate: NormalSpinState", "NormalSpinState - Enter From: PreSpinState",
                                         "NormalSpinState  - run normal spin", "WinState - Enter From: SpinState",
                                         "FreeInputWinState - Enter From: WinState"}));
}

} // namespace
} // namespace palq::slot
