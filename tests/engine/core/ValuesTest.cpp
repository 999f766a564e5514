/*
 * Checks the engine's basic values: enums as text, rounding, random ranges, capped amounts and
 * statics that a restart resets. Most cases sit at the edge of a number type, where plain
 * arithmetic would overflow. The tests that draw from Random or restart need the engine, and the
 * others are plain functions of their arguments.
 */
#include <cstdint>
#include <limits>
#include <set>

#include "engine/core/Amounts.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Random.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

PALQ_ENUM(Side, None = -1, Left, Right, Far = 20);

struct Door {
    PALQ_NESTED_ENUM(Swing, In, Out);
    static inline Static<int> Count{3};
};

TEST(Enum, GoesToAndFromNamesAndNumbers) {
    // A value without a name is written as its number.
    EXPECT_EQ(fmt::format("{} {} {}", Side::Right, static_cast<Side>(7), Door::Swing::Out), "Right 7 Out");
    EXPECT_EQ(ParseEnum<Side>("Far"), Side::Far);
    EXPECT_EQ(ParseEnum<Side>("-1"), Side::None);
    EXPECT_EQ(ParseEnum<Side>("far"), std::nullopt);
    EXPECT_THAT(EnumValues<Side>(), testing::ElementsAre(Side::None, Side::Left, Side::Right, Side::Far));
}

TEST(Math, RoundsHalvesToEvenAndReadsAnglesBack) {
    // A half goes to the even neighbour: 2.5 down to 2, but 3.5 up to 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-0.5), 0);
    // Angles are read back from 0 up to 360, so -45 returns as 315.
    EXPECT_LT(glm::distance(ToEulerAngles(FromEulerAngles({20, 130, -45})), Vec3(20, 130, 315)), 1e-3f);
    // Straight up and not of unit length, which the result must not depend on.
    EXPECT_LT(glm::distance(LookRotation({0, 2, 0}) * Vec3(0, 0, 1), Vec3(0, 1, 0)), 1e-5f);
}

// Far beyond an int, endless and not a number, each stays where one more such number can be added to it.
TEST(Math, FloorsAndCeilingsOfAnyValueAreWholeNumbersWithinBounds) {
    constexpr double kFar = 3e9;
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        int floor;
        int ceiling;
    } cases[]{
        {2.5, 2, 3},
        {-2.5, -3, -2},
        {-0.0, 0, 0},
        {kFar, kFarthestWhole, kFarthestWhole},
        {-kFar, -kFarthestWhole, -kFarthestWhole},
        {kEndless, kFarthestWhole, kFarthestWhole},
        {-kEndless, -kFarthestWhole, -kFarthestWhole},
        {kNoNumber, 0, 0},
    };
    for (const auto& [value, floor, ceiling] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(FloorToInt(value), floor);
        EXPECT_EQ(CeilToInt(value), ceiling);
    }
    // Would overflow if the bound were the largest int itself.
    EXPECT_EQ(FloorToInt(kFar) + CeilToInt(kFar), 2 * kFarthestWhole) << "room for one more";
}

TEST_F(EngineTest, IntegerRangesExcludeTheirUpperBound) {
    std::set<int> drawn;
    // With three possible values, the chance that 200 draws miss one is negligible.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(Random::Range(-1, 2));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound instead of failing.
    EXPECT_EQ(Random::Range(0, 0), 0);
}

TEST_F(EngineTest, InclusiveRangesReachTheLargestIntAndDrawAsExclusiveOnes) {
    // A range with an exclusive upper bound can't reach this value, because its bound would have
    // to be one more than an int holds.
    constexpr int kLargest = std::numeric_limits<int>::max();
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(Random::Between(kLargest - 2, kLargest));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(kLargest - 2, kLargest - 1, kLargest));
    // Bounds in the wrong order give the first one.
    EXPECT_EQ(Random::Between(5, 3), 5);

    RandomSource exclusive(7);
    RandomSource inclusive(7);
    for (int draw = 0; draw < 20; ++draw) {
        // Equal seeds must yield equal draws at each step, so either form can replace the other
        // without changing what follows.
        EXPECT_EQ(inclusive.Between(-3, 40), exclusive.Range(-3, 41));
    }
}

TEST(Amounts, StayBetweenZeroAndTheCapWhateverComesIn) {
    constexpr int kCap = 999;
    constexpr int kLargest = std::numeric_limits<int>::max();
    constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        int amount;
        std::int64_t change;
        int sum;
    };
    // Sums stop at 0 and at the cap: 990 + 10 gives 999. The last case shows that a negative
    // amount counts as 0 before the addition, since -5 + 3 gives 3.
    for (const Case& add : {Case{10, 5, 15},
                            {990, 9, 999},
                            {990, 10, 999},
                            {998, kLargest, 999},
                            {998, kLongest, 999},
                            {10, -10, 0},
                            {10, -11, 0},
                            {10, std::numeric_limits<std::int64_t>::min(), 0},
                            {kLargest, 1, 999},
                            {-5, 3, 3}}) {
        SCOPED_TRACE(fmt::format("{} + {}", add.amount, add.change));
        EXPECT_EQ(AddAmount(add.amount, add.change, kCap), add.sum);
    }
    // Here the cap is the type's own limit, so the sum has to be checked before it overflows.
    EXPECT_EQ(AddAmount(kLongest - 1, kLongest, kLongest), kLongest);

    // 33 * 30 is 990 and fits, while 34 * 30 is 1020 and is cut to 999. Unlike in a sum, negative
    // factors count as they are: -3 * -4 gives 12, and only a negative product becomes 0.
    for (const Case& multiply : {Case{33, 30, 990},
                                 {34, 30, 999},
                                 {kLargest, kLargest, 999},
                                 {-kLargest, kLargest, 0},
                                 {-3, -4, 12},
                                 {5, -1, 0},
                                 {0, kLongest, 0}}) {
        SCOPED_TRACE(fmt::format("{} * {}", multiply.amount, multiply.change));
        EXPECT_EQ(MultiplyAmount(multiply.amount, multiply.change, kCap), multiply.sum);
    }
    EXPECT_EQ(MultiplyAmount(kLongest / 2, std::int64_t{3}, kLongest), kLongest);
}

TEST_F(EngineTest, ARestartResetsStaticsAndRepeatsTheSeedWhateverLooksDraw) {
    const float first = Random::Value();
    ++Door::Count;
    Time::SetScale(2);

    Restart();
    // Draws for looks come from a source of their own, so this one must not shift the value
    // expected next.
    Random::ForLooks().NextBits();
    EXPECT_EQ(Random::Value(), first);
    EXPECT_EQ(*Door::Count, 3);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace palq
