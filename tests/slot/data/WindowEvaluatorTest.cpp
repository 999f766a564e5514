/*
 * Checks how a window of symbols turns into coins, free spins, winning lines and jackpots, on the
 * small three-reel machine that Fixture() builds. The first tests give hand-worked windows to
 * WindowEvaluator or EvaluateWindow and compare the pay, and one checks how WindowAt cuts a window
 * out of the strips. The last test compares BestRow with a slow second reading of the pay table,
 * in which wild variants are written out as literal patterns. Tests that need other rules change
 * their own copy of the fixture before they build an evaluator from it.
 */
#include "slot/data/MachineFixture.hpp"
#include "slot/data/WindowEvaluator.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAre;

// Symbols are indices into machine.slotIcons, and -1 stands outside them: "any symbol" in a pay
// row, "no symbol" in a line handed to BestRow.
constexpr int A = 0;
constexpr int B = 1;
constexpr int C = 2;
constexpr int W = 3;
constexpr int S = 4;

TEST(WindowEvaluator, PaysLinesScattersAndJackpotsByTheRules) {
    const struct {
        const char* what;
        SlotWindow shown;
        int lines;
        std::int64_t coins;
        std::int64_t freeSpins;
        std::vector<int> winningLines;
        int scatterPay;
        std::vector<int> jackPots;
    } cases[] = {
        {"three of a kind on the middle line, the higher of two rows",
         {{C, A, B}, {B, A, C}, {C, A, B}},
         3,
         10,
         0,
         {1},
         -1,
         {}},
        // The wild expands over its reel; row 1's multiplier of 2 doubles every line's pay, and the line bet of 2
        // doubles it again.
        {"an expanding wild on three lines", {{B, A, C}, {C, W, A}, {B, A, C}}, 3, 64, 1, {1, 2, 3}, -1, {}},
        {"only the selected lines", {{B, A, C}, {C, W, A}, {B, A, C}}, 1, 10, 0, {1}, -1, {}},
        {"no wild on a pattern's first symbol", {{W, W, W}, {A, A, A}, {A, A, A}}, 3, 0, 0, {}, -1, {}},
        {"three scatters, with their multiplier", {{S, A, B}, {C, S, A}, {S, B, C}}, 3, 120, 0, {}, 1, {}},
        {"a wild reel hides its scatter", {{S, A, B}, {C, S, W}, {S, B, C}}, 3, 10, 2, {1}, 0, {}},
        {"four scatters pay no three-scatter row", {{S, A, S}, {C, S, A}, {S, B, C}}, 3, 0, 0, {}, -1, {}},
        {"exactly four of the jackpot's symbol", {{A, B, A}, {B, A, C}, {A, C, B}}, 3, 10, 0, {3}, -1, {0}},
        {"five of them are not four", {{A, B, A}, {B, A, A}, {A, C, B}}, 3, 10, 0, {3}, -1, {}},
    };
    const WindowEvaluator evaluator(Fixture());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The line bet is 2 in all the cases, so a line pay of 5 shows up as 10 coins.
        const WindowPay pay = evaluator.Evaluate(test.shown, 2, test.lines);
        EXPECT_EQ(pay.coins, test.coins);
        EXPECT_EQ(pay.freeSpins, test.freeSpins);
        EXPECT_EQ(pay.winningLines, test.winningLines);
        EXPECT_EQ(pay.scatterPay, test.scatterPay);
        EXPECT_EQ(pay.jackPots, test.jackPots);
        // A jackpot alone has to count as a win too, even if no line or scatter pays coins.
        EXPECT_EQ(pay.won, test.coins > 0 || !test.jackPots.empty());
    }
}

TEST(WindowEvaluator, LetsWildsStandFirstWhereAllowedButNeverMakeAPatternAlone) {
    MachineData machine = Fixture();
    machine.useWildInFirstPosition = true;
    const WindowEvaluator evaluator(machine);
    // With the wild allowed in front, all three lines read as A A A, so at a line bet of 1 they
    // pay 3 × 5 = 15. The same window pays nothing under the fixture's own rule.
    EXPECT_EQ(evaluator.Evaluate({{W, W, W}, {A, A, A}, {A, A, A}}, 1, 3).coins, 15);
    EXPECT_EQ(evaluator.BestRow(std::vector{W, W, W}), -1);
    EXPECT_EQ(evaluator.BestRow(std::vector{W, A, -1}), -1) << "a position without a symbol matches nothing";
}

// Rows are compared in table order, and a later row replaces the chosen one if it has more pay or
// more free spins. Here row 1 beats row 0 by its 3 free spins despite paying 5 against 10, and row
// 2 then beats row 1 by 8 against 5. The row that pays 10 loses, so the order of the rows is part
// of the rule.
TEST(WindowEvaluator, ChoosesALineRowByMorePayOrMoreFreeSpins) {
    MachineData machine = Fixture();
    machine.payTable = {
        {.line = {A}, .pay = 10}, {.line = {A, A}, .pay = 5, .freeSpins = 3}, {.line = {A, A, A}, .pay = 8}};
    EXPECT_EQ(WindowEvaluator(machine).BestRow(std::vector{A, A, A}), 2);
    // The new row ties on pay and free spins; its larger payMult has no say in the choice.
    machine.payTable.push_back({.line = {A, A, A}, .pay = 8, .payMult = 5});
    EXPECT_EQ(WindowEvaluator(machine).BestRow(std::vector{A, A, A}), 2) << "a tie keeps the earlier row";
}

// 2,000,000,000 × 3 × a line bet of 20 is 120,000,000,000, and even the pay times its multiplier
// is beyond a 32-bit int. The first window, with one symbol to a reel, reads A B C on any line and
// must give 0.
TEST(WindowEvaluator, CountsCoinsIn64Bits) {
    MachineData machine = Fixture();
    machine.payTable = {{.line = {A, A, A}, .pay = 2'000'000'000, .payMult = 3}};
    EXPECT_EQ(EvaluateWindow(machine, {{A, A, A}, {B, B, B}, {C, C, C}}, 20, 3).coins, 0);
    EXPECT_EQ(EvaluateWindow(machine, {{B, A, B}, {B, A, B}, {C, A, C}}, 20, 3).coins, 120'000'000'000);
}

// The first window lacks a reel, the second a row on each reel.
TEST(WindowEvaluator, RefusesAWindowOfAnotherShape) {
    EXPECT_THROW(EvaluateWindow(Fixture(), {{A, A, A}, {A, A, A}}, 1, 3), std::invalid_argument);
    EXPECT_THROW(EvaluateWindow(Fixture(), {{A, A}, {A, A}, {A, A}}, 1, 3), std::invalid_argument);
}

TEST(WindowEvaluator, ShowsEachStopInTheBottomRowAndTheTwoAfterItAbove) {
    // Reel 0's strip is 0 1 2 4 0 1.
    EXPECT_THAT(WindowAt(Fixture(), {0, 0, 0}).front(), ElementsAre(C, B, A));
    // Stop 5 is the strip's last symbol, so the two above it wrap round to positions 0 and 1: B at
    // the bottom, then A, then B.
    EXPECT_THAT(WindowAt(Fixture(), {5, 0, 0}).front(), ElementsAre(B, A, B));
}

/// The pay table as the machine itself reads it: every row followed by its wild variants, each a literal pattern.
std::vector<std::pair<std::vector<int>, int>> FullPayTable(const MachineData& machine) {
    std::vector<std::pair<std::vector<int>, int>> table;
    for (int index = 0; index < std::ssize(machine.payTable); ++index) {
        std::vector<int> line = machine.payTable[index].line;
        // A row shorter than the machine leaves its last reels open to any symbol.
        line.resize(machine.reels.size(), -1);
        table.emplace_back(line, index);
        std::vector<int> positions;
        bool first = true;
        for (std::size_t reel = 0; reel < line.size(); ++reel) {
            // The order of these tests matters: exchange runs only at a position that holds an
            // ordinary symbol, so the "first position" is the first such symbol and not reel 0. In
            // {-1, C, C} it is reel 1, and in {W, B, B} it is the B on reel 1.
            if (line[reel] < 0 || line[reel] == machine.wild_id ||
                (std::exchange(first, false) && !machine.useWildInFirstPosition)) {
                continue;
            }
            if (machine.slotIcons[line[reel]].useWildSubstitute) {
                positions.push_back(static_cast<int>(reel));
            }
        }
        // If the first symbol may be wild, one replaceable position has to stay, or a pattern
        // could be made of wilds alone. If it may not, it is already missing from positions and
        // all the others can be wild at once. A A A thus has 3 variants without wilds in front,
        // and 6 with them, since the seventh would be W W W.
        const int most = static_cast<int>(positions.size()) - (machine.useWildInFirstPosition ? 1 : 0);
        for (int subset = 1; subset < 1 << positions.size(); ++subset) {
            std::vector<int> variant = line;
            int wilds = 0;
            for (std::size_t bit = 0; bit < positions.size(); ++bit) {
                if (subset >> bit & 1) {
                    // Bit 0 stands for the rightmost position. The order of variants within a row
                    // does not affect the result, because they share one row index and a row never
                    // beats itself.
                    variant[positions[positions.size() - 1 - bit]] = machine.wild_id;
                    ++wilds;
                }
            }
            if (wilds <= most) {
                table.emplace_back(variant, index);
            }
        }
    }
    return table;
}

// Takes the first match and then goes through the table in order, with the same two strict
// comparisons that the evaluator is held to. A tie therefore keeps the earlier row, and -1 means
// that nothing matched.
int BestRowOfFullTable(const MachineData& machine, const std::vector<int>& symbols) {
    int best = -1;
    for (const auto& [pattern, row] : FullPayTable(machine)) {
        bool matches = true;
        for (std::size_t reel = 0; reel < symbols.size(); ++reel) {
            matches = matches && (pattern[reel] < 0 || pattern[reel] == symbols[reel]);
        }
        const PayLineData* chosen = best < 0 ? nullptr : &machine.payTable[best];
        if (matches && (!chosen || machine.payTable[row].pay > chosen->pay ||
                        machine.payTable[row].freeSpins > chosen->freeSpins)) {
            best = row;
        }
    }
    return best;
}

TEST(WindowEvaluator, ReadsWildsAsTheTableOfWildVariantsWould) {
    MachineData machine = Fixture();
    // The added rows bring in the awkward cases: an open first reel, a wild written into the row
    // itself, and a symbol that wilds may not replace.
    machine.payTable.push_back({.line = {-1, C, C}, .pay = 7});
    machine.payTable.push_back({.line = {W, B, B}, .pay = 9});
    machine.slotIcons[C].useWildSubstitute = false;
    for (const bool wildFirst : {false, true}) {
        SCOPED_TRACE(wildFirst);
        machine.useWildInFirstPosition = wildFirst;
        const WindowEvaluator evaluator(machine);
        // Counts through all 125 lines of three symbols as numbers in base 5: 38 is 1, 2, 3, which
        // is B C W.
        for (int symbols = 0; symbols < 5 * 5 * 5; ++symbols) {
            const std::vector<int> line{symbols / 25, symbols / 5 % 5, symbols % 5};
            EXPECT_EQ(evaluator.BestRow(line), BestRowOfFullTable(machine, line))
                << line[0] << " " << line[1] << " " << line[2];
        }
    }
}

} // namespace
} // namespace palq::slot
