/*
 * Checks what a spin pays, in coins and free spins, by planning the reel stops and reading the
 * lines, the wallet and the events afterwards. Most tests fill in a recipe, start a machine from
 * it and spin, and those that loop over cases restart the engine first so that no state carries
 * over. The expected balances start from 500 coins and subtract one line bet for each of the three
 * lines. Further tests cover how wild patterns are derived, which machines are refused, and the
 * payout figures worked out without spinning.
 */
#include <climits>

#include "engine/core/Amounts.hpp"
#include "slot/machine/MachineTest.hpp"
#include "slot/player/CoinCap.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAre;

class Wins : public MachineTest {
protected:
    /// Plays one spin whose bottom row shows three 0s and whose top row shows three 2s.
    void SpinToZeros() {
        Plan({0, 0, 0});
        ASSERT_TRUE(Spin());
    }

    const LineBehavior& Line(int number) const { return *Controls().linesController->Lines().at(number - 1); }
};

TEST_F(Wins, ALineTakesTheLaterPatternWithMorePayOrMoreFreeSpins) {
    struct Case {
        std::vector<PayLine> table;
        int pay;
        int freeSpins;
    };
    // In the first case all three patterns fit the bottom row. The second replaces 10 coins with 5
    // because it brings 3 free spins, and the third replaces that because 8 coins are more than 5,
    // so the order of the table decides. In the last case the 50 is not paid, as its third place
    // wants a 1.
    for (const auto& [table, pay, freeSpins] :
         {Case{{PayLine({0, 0, 0}, 10, 0), PayLine({0, 0, -1}, 5, 3), PayLine({0, -1, -1}, 8, 0)}, 8, 0},
          Case{{PayLine({0, 0, 0}, 10, 0), PayLine({0, -1, -1}, 10, 0)}, 10, 0},
          Case{{PayLine({-1, -1, -1}, 1, 0), PayLine({0, 0, 1}, 50, 0)}, 1, 0}}) {
        SCOPED_TRACE(pay);
        Restart();
        MachineRecipe recipe;
        recipe.payTable = table;
        Start(recipe);
        SpinToZeros();
        ASSERT_TRUE(Line(3).IsWinningLine());
        EXPECT_EQ(Line(3).Win()->Pay(), pay);
        EXPECT_EQ(Line(3).Win()->FreeSpins(), freeSpins);
    }
}

TEST_F(Wins, ScattersPayOnlyAnExactCountAndTheLastEntryOfItStands) {
    struct Case {
        std::vector<ScatterPay> table;
        std::vector<int> stops;
        int pay;
    };
    // Icon 2 is the scatter: stops 0 show it on the top row of a reel, 2 on its bottom row, 1 in the middle.
    for (const auto& [table, stops, pay] :
         {Case{{{.scattersCount = 3, .pay = 5}}, {0, 0, 0}, 5},
          Case{{{.scattersCount = 3, .pay = 5}, {.scattersCount = 3, .pay = 7}}, {2, 1, 0}, 7},
          Case{{{.scattersCount = 2, .pay = 5}}, {0, 0, 0}, 0}}) {
        SCOPED_TRACE(pay);
        Restart();
        MachineRecipe recipe;
        // None of the planned stops shows this pattern, so whatever the wallet gains comes from
        // the scatters.
        recipe.payTable = {PayLine({4, 4, 4}, 1, 0)};
        recipe.useScatter = true;
        recipe.scatterId = 2;
        recipe.scatterPays = table;
        Start(recipe);
        Plan(stops);
        ASSERT_TRUE(Spin());
        EXPECT_EQ(slot->winController->GetScatterWinCoins(), pay);
        EXPECT_EQ(Wallet().Coins(), 500 - 3 + pay);
    }
}

TEST_F(Wins, OneLinesMultiplierMultipliesEveryWin) {
    MachineRecipe recipe;
    // Equal strips make stop 0 show the same icon across each row, which lets two lines and the
    // scatters win in one spin.
    recipe.strips = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}};
    PayLine doubled({0, 0, 0}, 10, 5);
    doubled.payMult = 2;
    doubled.freeSpinsMult = 2;
    PayLine zero({1, 1, 1}, 4, 0);
    // A multiplier of 0 neither wipes out the line's own 4 coins nor the total: the multiplier
    // expected below is still 2.
    zero.payMult = 0;
    recipe.payTable = {doubled, zero};
    recipe.useScatter = true;
    recipe.scatterId = 2;
    recipe.scatterPays = {{.scattersCount = 3, .pay = 6, .freeSpins = 10}};
    Start(recipe);
    Controls().SetLineBet(2);
    // Otherwise the free spins won here could play by themselves and add entries to the lists.
    Controls().autoPlayFreeSpins = false;
    std::vector<double> coins;
    std::vector<int> spins;
    slot->WinCoinsEvent.Add(Unowned{[&coins](double won) { coins.push_back(won); }});
    slot->FreeSpinWinEvent.Add(Unowned{[&spins](int won) { spins.push_back(won); }});
    Plan({0, 0, 0});
    Click(Controls().spinButton);
    Wait(3);
    // Line 3 shows 0s, line 1 shows 1s and line 2 shows the three scatters.
    EXPECT_EQ(slot->winController->GetPayMultiplier(), 2);
    // One event carries the whole sum: 20 coins, times the line bet of 2, times the multiplier of
    // 2, makes 80. The free spins go the same way, from 15 to 60.
    EXPECT_THAT(coins, ElementsAre((10 + 4 + 6) * 2 * 2));
    EXPECT_THAT(spins, ElementsAre((5 + 0 + 10) * 2 * 2));
    EXPECT_EQ(Wallet().Coins(), 500 - 6 + 80);
}

TEST_F(Wins, CoinsBeyondThirtyTwoBitsArePaidExactly) {
    MachineRecipe recipe;
    recipe.payTable = {PayLine({0, 0, 0}, 1'000'000'000, 0)};
    Start(recipe);
    // Five times a billion is more than 32 bits can hold, signed or unsigned, while a double still
    // represents it exactly.
    Controls().SetLineBet(5);
    double announced = 0;
    slot->WinCoinsEvent.Add(Unowned{[&announced](double won) { announced = won; }});
    SpinToZeros();
    EXPECT_EQ(Wallet().Coins(), 500 - 15 + 5'000'000'000);
    EXPECT_EQ(announced, 5'000'000'000.0);
}

TEST_F(Wins, AtTheLargestLineBetASpinIsChargedPaidAndLevelledUpWithinTheWallet) {
    Start();
    Controls().maxLineBet = INT_MAX;
    Controls().SetMaxLineBet();
    const std::int64_t bet = Controls().TotalBet();
    ASSERT_EQ(bet, 3 * std::int64_t{INT_MAX});
    // One coin below the cap, so the bet of 3 coins per unit of line bet is covered, and the win
    // of 10 per unit then runs into the cap.
    Wallet().SetCoinsCount(kMostCoins - 1);
    std::vector<std::int64_t> rewards;
    Wallet().ChangeLevelEvent.Add(Unowned{[&rewards](int, std::int64_t reward, bool) { rewards.push_back(reward); }});
    SpinToZeros();
    // The bottom line pays 10 a coin of the line bet, and brings 2 % of a level a coin: tens of millions of levels.
    EXPECT_EQ(Wallet().WinCoins(), 10 * std::int64_t{INT_MAX});
    EXPECT_EQ(Wallet().Coins(), kMostCoins);
    // 2 % of 2,147,483,647 is about 42.9 million levels.
    EXPECT_GT(Wallet().Level(), 40'000'000);
    // The whole climb is announced once, with the rewards of all levels gained multiplied into one
    // amount that is held to the cap.
    ASSERT_EQ(rewards.size(), 1);
    EXPECT_EQ(rewards[0], MultiplyAmount(Wallet().LevelUpReward(), Wallet().Level() - 1, kMostCoins));
    EXPECT_TRUE(Spin());
}

TEST_F(Wins, ARowThatHoldsNoSymbolMatchesNothing) {
    MachineRecipe recipe;
    recipe.payTable = {PayLine({0, 0, 0}, 10, 0), PayLine({0, -1, 0}, 3, 0)};
    Start(recipe);
    // The bottom row of the middle reel now looks at empty space.
    slot->slotGroupsBeh[1]->rayCasters[2]->Object().SetPosition({4, -50, 0});
    SpinToZeros();
    // The window counts its rows from the bottom, the ray casters from the top: row 0 here is ray
    // caster 2.
    EXPECT_EQ(Window()[1][0], -1);
    // Not even the place that takes any symbol.
    EXPECT_FALSE(Line(3).IsWinningLine());
    EXPECT_EQ(Wallet().Coins(), 500 - 3);
}

TEST_F(Wins, WildVariantsNeverTurnEveryPlaceWildWhenAWildMayLead) {
    struct Case {
        bool wildFirst;
        std::vector<std::vector<int>> variants;
    };
    // Three places that are each 3 or wild give eight patterns. The original and the all-wild one
    // are left out, which leaves six, and the three that begin with a wild go too when it may not
    // lead. Places beyond the third reel are filled with -1.
    for (const auto& [wildFirst, variants] : {Case{true,
                                                   {{3, 3, 9, -1, -1},
                                                    {3, 9, 3, -1, -1},
                                                    {3, 9, 9, -1, -1},
                                                    {9, 3, 3, -1, -1},
                                                    {9, 3, 9, -1, -1},
                                                    {9, 9, 3, -1, -1}}},
                                              Case{false, {{3, 3, 9, -1, -1}, {3, 9, 3, -1, -1}, {3, 9, 9, -1, -1}}}}) {
        SCOPED_TRACE(wildFirst);
        Restart();
        MachineRecipe recipe;
        // Ids run from 0 to one below the number of icons, so the wild 9 needs ten of them.
        recipe.icons = 10;
        recipe.useWild = true;
        recipe.wildId = 9;
        Start(recipe);
        slot->useWildInFirstPosition = wildFirst;
        PayLine line({3, 3, 3}, 5, 0);
        line.freeSpinsMult = 3;
        std::vector<std::vector<int>> made;
        for (const PayLine& variant : line.GetWildLines(*slot)) {
            made.push_back(variant.line);
            EXPECT_EQ(variant.freeSpinsMult, 3);
        }
        EXPECT_EQ(made, variants);
    }
}

TEST_F(Wins, EveryNegativeIdIsAFreePlaceThatNoWildTakes) {
    for (const bool wildFirst : {true, false}) {
        SCOPED_TRACE(wildFirst);
        Restart();
        MachineRecipe recipe;
        recipe.icons = 10;
        recipe.useWild = true;
        recipe.wildId = 9;
        PayLine line({-2, 3, 3}, 5, 0);
        recipe.payTable = {line};
        SceneObject& root = MachineOf(recipe).Instantiate();
        // Set before the first frame is stepped, which is why this test builds the machine itself
        // and does not call Start.
        root.Get<SlotController>()->useWildInFirstPosition = wildFirst;
        Step(3);
        slot = root.Get<SlotController>();
        ASSERT_TRUE(slot->IsPlayable());
        std::vector<std::vector<int>> made;
        for (const PayLine& variant : line.GetWildLines(*slot)) {
            made.push_back(variant.line);
        }
        // The leading place is the first that wants a symbol, here the second reel, so {-2, 9, 3}
        // is missing when a wild may not lead. {-2, 9, 9} is missing in both cases, since it would
        // leave no place with a symbol of its own.
        const std::vector<std::vector<int>> expected =
            wildFirst ? std::vector<std::vector<int>>{{-2, 3, 9, -1, -1}, {-2, 9, 3, -1, -1}}
                      : std::vector<std::vector<int>>{{-2, 3, 9, -1, -1}};
        EXPECT_EQ(made, expected);
    }
}

TEST_F(Wins, AReelThatShowsAWildIsWildForItsSpinAndItselfAgainAfter) {
    MachineRecipe recipe;
    recipe.useWild = true;
    recipe.wildId = 3;
    recipe.expandingWild = true;
    Start(recipe);
    // The middle reel shows the wild on its top row, and the bottom row then reads 0, wild, 0.
    Plan({0, 1, 0});
    ASSERT_TRUE(Spin());
    const std::vector<std::vector<int>> window = Window();
    // Stop 1 would show 1, 2, 3 on this reel; the wild at the top takes over all three rows.
    EXPECT_THAT(window[1], ElementsAre(3, 3, 3));
    EXPECT_THAT(window[0], ElementsAre(0, 1, 2));
    EXPECT_TRUE(Line(3).IsWinningLine());
    // A wild reel alone is not a win: the middle row reads 1, wild, 1, and no pattern pays for
    // that.
    EXPECT_FALSE(Line(1).IsWinningLine());
    EXPECT_EQ(Wallet().Coins(), 500 - 3 + 10);
    Wait(1);
    // The symbol that was under the wild is hidden while the reel is wild. The next spin must
    // bring such symbols back, as the loop at the end checks.
    EXPECT_FALSE(slot->slotGroupsBeh[1]->rayCasters[2]->Symbol()->Object().IsActive());
    Plan({0, 0, 0});
    ASSERT_TRUE(Spin());
    EXPECT_THAT(Window()[1], ElementsAre(0, 1, 2));
    for (const Ref<RayCaster>& row : slot->slotGroupsBeh[1]->rayCasters) {
        EXPECT_TRUE(row->Symbol()->Object().IsActive());
    }
}

TEST_F(Wins, AMachineThatCannotBePlayedIsRefusedAtStart) {
    struct Case {
        const char* fault;
        std::function<void(MachineRecipe&)> change;
    };
    // Each change breaks one thing in a recipe that is otherwise playable, and the text is the
    // part of the logged error to look for.
    for (const auto& [fault, change] :
         {Case{"reel 2 has an empty strip", [](MachineRecipe& recipe) { recipe.strips[1].clear(); }},
          Case{"reel 3 holds the icon id 5, but there are 5 icons",
               [](MachineRecipe& recipe) { recipe.strips[2][0] = 5; }},
          Case{"pay line 1 wants the icon id 7", [](MachineRecipe& recipe) { recipe.payTable[0].line[1] = 7; }},
          Case{"nothing in its pay table pays", [](MachineRecipe& recipe) { recipe.payTable[0].pay = 0; }},
          Case{"reel 1 needs 6 tiles at least, and has 5", [](MachineRecipe& recipe) { recipe.tiles = 5; }}}) {
        SCOPED_TRACE(fault);
        Restart();
        MachineRecipe recipe;
        change(recipe);
        Start(recipe);
        // Taking the error also keeps it from failing the test when the fixture is torn down.
        EXPECT_EQ(TakeErrors(fault), 1);
        EXPECT_FALSE(slot->IsPlayable());
        Click(Controls().spinButton);
        Step(10);
        EXPECT_EQ(slot->SpinCount(), 0U);
    }
}

TEST_F(Wins, ThePayoutToolWalksEveryCombinationOfTheStrips) {
    MachineRecipe recipe;
    recipe.icons = 3;
    recipe.strips.assign(3, {0, 1, 2});
    recipe.payTable = {PayLine({0, 0, 0}, 9, 0)};
    Start(recipe);
    // Of the 27 windows, three put a 0 on all reels of one row, and pay 9 on one of the three lines.
    EXPECT_NEAR(slot->CalcWin(), 3.0 * 9 / 27 / 3, 1e-9);
    slot->CreatTripleCombos();
    EXPECT_EQ(slot->tripleCombos.size(), 27U);
    double payOut = 0;
    double withFreeSpins = 0;
    const auto table = slot->CreatePayTable(payOut, withFreeSpins);
    // The same win as a percentage of the bet: 9 coins in 27 windows is a third, or 33.3 %.
    EXPECT_NEAR(payOut, 100.0 * 9 / 27, 1e-4);
    EXPECT_EQ(table.size(), 2U);
    // An icon that fills one of the three tiles of a strip comes up with a chance of 1 / 3,
    // written with four decimals.
    EXPECT_EQ(slot->CreatePropabilityTable().at(1).at(1), "0.3333");
}

} // namespace
} // namespace palq::slot
