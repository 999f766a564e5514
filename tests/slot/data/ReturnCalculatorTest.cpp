#include "slot/data/MachineFixture.hpp"
#include "slot/data/ReturnCalculator.hpp"
#include "slot/data/WindowEvaluator.hpp"

namespace palq::slot {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

constexpr double kTolerance = 1e-12;

TEST(ReturnCalculator, CountsFreeSpinsAndJackpotGrowthIntoTheReturn) {
    // One cell: the strip A B B B. A pays 2 coins and a free spin; exactly one B wins a jackpot of 10 that grows by 1.
    MachineData machine = Fixture();
    machine.rows = 1;
    machine.reels = {{.symbOrder = {0, 1, 1, 1}}};
    machine.lines = {{.rayCasters = {0}}};
    machine.payTable = {{.line = {0}, .pay = 2, .freeSpins = 1}};
    machine.jackPots = {{.jpName = "Mini", .jp_symbol_id = 1, .startAmount = 10, .incValue = 1, .symbolsCount = 1}};
    machine.hold.useHold = false;
    const ReturnReport report = CalculateReturn(machine, 1);
    EXPECT_EQ(report.combinations, 4);
    EXPECT_DOUBLE_EQ(report.coinReturn, 0.5);
    EXPECT_DOUBLE_EQ(report.freeSpinsPerSpin, 0.25);
    EXPECT_DOUBLE_EQ(report.jackPotReturn, 0.75 * 10 + 1);
    // Each paid spin brings 4/3 spins, each paying 0.5 coins and 8.5 of jackpot in the long run.
    EXPECT_DOUBLE_EQ(report.totalReturn, 12);
    // Of which the growth: a coin in every one of the 4/3 spins, for a bet of one coin.
    EXPECT_DOUBLE_EQ(report.growthByLines.front(), 4.0 / 3);
    // And all that the jackpot brings: 8.5 coins in each of them.
    EXPECT_DOUBLE_EQ(report.jackPotByLines.front(), 8.5 * 4 / 3);
    EXPECT_DOUBLE_EQ(report.hitRate, 1);
}

TEST(ReturnCalculator, CountsTheBonusesPrizesInCoinsOfTheTotalBetOfEachNumberOfLines) {
    // One cell, read by two lines: the strip A B B B. Each line on A opens the chests, each on B the wheel.
    MachineData machine = Fixture();
    machine.rows = 1;
    machine.reels = {{.symbOrder = {0, 1, 1, 1}}};
    machine.lines = {{.rayCasters = {0}}, {.rayCasters = {0}}};
    machine.payTable = {{.line = {0}, .LineEvent = SlotEventCall::ShowChestMiniGame},
                        {.line = {1}, .LineEvent = SlotEventCall::ShowFortuneWheel}};
    machine.jackPots.clear();
    machine.hold.useHold = false;
    machine.bonusPrizes = {.chestMinHalfBets = 1, .chestMaxHalfBets = 4, .wheelSectorBets = {1, 0, 0, 0, 0, 0, 0, 1}};
    const ReturnReport report = CalculateReturn(machine, 3);
    // On one line, a bet of 3: a chest holds 1 to 6 coins, 3.5 on average, and the wheel 3, 1 (the least that a sector
    // pays), 1, 1, 1, 1, 1 and 3, 1.5 on average. Chests open on a quarter of spins, the wheel on three quarters.
    // On two lines, a bet of 6: chests of 3 to 12 coins, 7.5 on average, a wheel of 2.25, and each opened twice.
    EXPECT_THAT(report.returnByLines,
                Pointwise(DoubleNear(kTolerance), {(0.25 * 3.5 + 0.75 * 1.5) / 3, 2 * (0.25 * 7.5 + 0.75 * 2.25) / 6}));
    EXPECT_DOUBLE_EQ(report.bonusReturn, report.totalReturn);
}

/// The same sums, from every window evaluated on its own.
struct WindowSums {
    std::vector<double> coins;
    std::vector<double> freeSpins;
    std::vector<double> hits;
    std::vector<double> jackPots;
    /// The best hold of one reel, by the number of lines.
    std::vector<double> bestHold;
    /// The chests' coins a spin, by the number of lines.
    std::vector<double> chestCoins;
};

/// What a chest of the fixture holds on average at this total bet: each coin from its least to its most alike.
double AverageChest(const MachineData& machine, std::int64_t totalBet) {
    const int least = BonusCoins(totalBet, machine.bonusPrizes.chestMinHalfBets);
    const int most = BonusCoins(totalBet, machine.bonusPrizes.chestMaxHalfBets);
    double sum = 0;
    for (int coins = least; coins <= most; ++coins) {
        sum += coins;
    }
    return sum / (most - least + 1);
}

WindowSums SumEveryWindow(const MachineData& machine, int lineBet) {
    const WindowEvaluator evaluator(machine);
    const auto lines = static_cast<int>(machine.lines.size());
    WindowSums sums{std::vector<double>(lines), std::vector<double>(lines), std::vector<double>(lines),
                    std::vector<double>(machine.jackPots.size())};
    const std::vector<std::size_t> lengths{machine.reels[0].symbOrder.size(), machine.reels[1].symbOrder.size(),
                                           machine.reels[2].symbOrder.size()};
    // By the number of lines less one, the reel and its stop.
    std::vector<std::vector<std::vector<double>>> byStop(
        lines, {std::vector<double>(lengths[0]), std::vector<double>(lengths[1]), std::vector<double>(lengths[2])});
    sums.bestHold.assign(lines, 0);
    sums.chestCoins.assign(lines, 0);
    const double count = static_cast<double>(lengths[0] * lengths[1] * lengths[2]);
    for (int first = 0; first < static_cast<int>(lengths[0]); ++first) {
        for (int second = 0; second < static_cast<int>(lengths[1]); ++second) {
            for (int third = 0; third < static_cast<int>(lengths[2]); ++third) {
                const SlotWindow shown = WindowAt(machine, {first, second, third});
                for (int line = 0; line < lines; ++line) {
                    const WindowPay pay = evaluator.Evaluate(shown, lineBet, line + 1);
                    sums.coins[line] += static_cast<double>(pay.coins) / count / lineBet / (line + 1);
                    sums.freeSpins[line] += static_cast<double>(pay.freeSpins) / count;
                    sums.hits[line] += pay.won ? 1 / count : 0;
                    // A hold doubles the bet, which the chests pay in.
                    const bool chests = pay.scatterPay >= 0 && machine.scatterPayTable[pay.scatterPay].WinEvent ==
                                                                   SlotEventCall::ShowChestMiniGame;
                    const std::int64_t totalBet = std::int64_t{lineBet} * (line + 1);
                    sums.chestCoins[line] += chests ? AverageChest(machine, totalBet) / count : 0;
                    const double heldChest = chests ? AverageChest(machine, 2 * totalBet) : 0;
                    const std::array stops{first, second, third};
                    for (std::size_t reel = 0; reel < 3; ++reel) {
                        byStop[line][reel][stops[reel]] +=
                            (static_cast<double>(pay.coins) + heldChest) * static_cast<double>(lengths[reel]);
                    }
                }
                const WindowPay all = evaluator.Evaluate(shown, lineBet, lines);
                for (const int jackPot : all.jackPots) {
                    sums.jackPots[jackPot] += 1 / count;
                }
            }
        }
    }
    for (int line = 0; line < lines; ++line) {
        for (const std::vector<double>& stops : byStop[line]) {
            sums.bestHold[line] =
                std::max(sums.bestHold[line], std::ranges::max(stops) / count / (2.0 * lineBet * (line + 1)));
        }
    }
    return sums;
}

TEST(ReturnCalculator, AgreesWithEveryWindowEvaluatedOnItsOwn) {
    const MachineData machine = Fixture();
    // Every line bet from the one count of the combinations.
    const std::array lineBets{1, 3};
    const std::vector<ReturnReport> reports = CalculateReturns(machine, lineBets);
    ASSERT_EQ(reports.size(), lineBets.size());
    for (std::size_t index = 0; index < reports.size(); ++index) {
        const ReturnReport& report = reports[index];
        const int lineBet = lineBets.at(index);
        SCOPED_TRACE(lineBet);
        EXPECT_EQ(report.lineBet, lineBet);
        const WindowSums sums = SumEveryWindow(machine, lineBet);
        EXPECT_EQ(report.combinations, 6 * 7 * 8);
        EXPECT_THAT(report.hitRateByLines, Pointwise(DoubleNear(kTolerance), sums.hits));
        EXPECT_THAT(report.jackPotChances, Pointwise(DoubleNear(kTolerance), sums.jackPots));
        EXPECT_NEAR(report.coinReturn, sums.coins.back(), kTolerance);
        EXPECT_NEAR(report.freeSpinsPerSpin, sums.freeSpins.back(), kTolerance);
        EXPECT_THAT(report.bestHoldReturn1ByLines, Pointwise(DoubleNear(kTolerance), sums.bestHold));
        EXPECT_DOUBLE_EQ(report.bestHoldReturn1, report.bestHoldReturn1ByLines.back());
        for (int line = 0; line < report.lines; ++line) {
            const double bet = lineBet * (line + 1.0);
            const double expected =
                (sums.coins[line] * bet + report.jackPotReturn * report.lines * lineBet + sums.chestCoins[line]) /
                (1 - sums.freeSpins[line]) / bet;
            EXPECT_NEAR(report.returnByLines[line], expected, kTolerance) << line;
        }
        EXPECT_GT(report.eventsPerSpin.at(1).second, 0) << "the chests open on three scatters";
        EXPECT_NEAR(report.bonusReturn * report.lines * lineBet, sums.chestCoins.back(), kTolerance);
    }
}

} // namespace
} // namespace palq::slot
