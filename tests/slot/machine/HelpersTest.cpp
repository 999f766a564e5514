/*
 * Checks the machine's small helpers without building a machine: the counters that walk through
 * combinations, the random generator, text padding and the writing of table rows. Each test calls
 * its helper directly and compares plain values, most of them at the edges of the allowed input.
 */
#include "slot/machine/SlotController.hpp"
#include "slot/machine/helpers/ClassExt.hpp"
#include "slot/machine/helpers/ComboCounter.hpp"
#include "slot/machine/reels/RNG.hpp"
#include "support/EngineTest.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAre;

TEST(ComboCounters, VisitEveryChoiceOnceWithTheLastDigitFastest) {
    // Each digit takes only 0 and 1 here, whatever its entry. The starting 0, 0, 0 is not returned
    // by Next, which leaves 2 x 2 x 2 - 1 = 7.
    ComboCounter lines({0, 2, 4});
    std::vector<std::vector<int>> seen;
    while (lines.Next()) {
        seen.push_back(lines.combo);
    }
    EXPECT_THAT(seen,
                ElementsAre(ElementsAre(0, 0, 1), ElementsAre(0, 1, 0), ElementsAre(0, 1, 1), ElementsAre(1, 0, 0),
                            ElementsAre(1, 0, 1), ElementsAre(1, 1, 0), ElementsAre(1, 1, 1)));
    EXPECT_FALSE(ComboCounter({}).Next());

    ComboCounterT triples(std::vector<int>{2, 3, 2});
    // Starts at 1 for the starting combination, which Next skips: 2 x 3 x 2 = 12.
    int visited = 1;
    while (triples.Next()) {
        ++visited;
    }
    EXPECT_EQ(visited, 12);
}

TEST(RandomMT, IsSeededAlikeByDefaultAndStaysInItsRanges) {
    RandomMT byDefault;
    RandomMT seeded(4357);
    RandomMT dice(1);
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_EQ(byDefault.RandomInt(), seeded.RandomInt());
        const int face = dice.RandomRange(1, 6);
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 6);
        ASSERT_LE(std::abs(dice.HeadsOrTails()), 1);
    }
    EXPECT_EQ(dice.RollDice(6, 0), 0);
    EXPECT_THROW(dice.RandomRange(0, -1), std::invalid_argument);
}

TEST(ClassExt, PadsShortTextsOnTheChosenSide) {
    // Three fill characters are split as one before and two after.
    EXPECT_EQ(ClassExt::ToString("ab", 5, ClassExt::FieldAllign::Center), "*ab**");
    EXPECT_EQ(ClassExt::ToString("ab", 4, ClassExt::FieldAllign::Left), "ab**");
    EXPECT_EQ(ClassExt::ToString("abcdef", 3, ClassExt::FieldAllign::Left), "abcdef");
    EXPECT_EQ(ClassExt::ToString("ab", 4, ClassExt::FieldAllign::Right), "  ab");
    EXPECT_FALSE(ClassExt::Mul({1, 2}, {3}));
}

TEST(DesignerTables, ARowIsWrittenOnlyWhereTheGridHasCells) {
    std::vector<std::vector<std::string>> grid(2, std::vector<std::string>(3, "."));
    // Cells outside the grid are dropped: 9 falls off the right edge, "a" off the left, and rows 2
    // and -1 do not exist.
    SlotController::SetRow(grid, std::vector<int>{7, 8, 9}, 1, 0);
    SlotController::SetRow(grid, std::vector<std::string>{"a", "b"}, -1, 1);
    SlotController::SetRow(grid, std::vector<int>{5}, 0, 2);
    SlotController::SetRow(grid, std::vector<int>{5}, 0, -1);
    EXPECT_THAT(grid, ElementsAre(ElementsAre(".", "7", "8"), ElementsAre("b", ".", ".")));
}

} // namespace
} // namespace palq::slot
