#include <set>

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
    EXPECT_EQ(fmt::format("{} {} {}", Side::Right, static_cast<Side>(7), Door::Swing::Out), "Right 7 Out");
    EXPECT_EQ(ParseEnum<Side>("Far"), Side::Far);
    EXPECT_EQ(ParseEnum<Side>("-1"), Side::None);
    EXPECT_EQ(ParseEnum<Side>("far"), std::nullopt);
    EXPECT_THAT(EnumValues<Side>(), testing::ElementsAre(Side::None, Side::Left, Side::Right, Side::Far));
}

TEST(Math, RoundsHalvesToEvenAndReadsAnglesBack) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-0.5), 0);
    EXPECT_LT(glm::distance(ToEulerAngles(FromEulerAngles({20, 130, -45})), Vec3(20, 130, 315)), 1e-3f);
    EXPECT_LT(glm::distance(LookRotation({0, 2, 0}) * Vec3(0, 0, 1), Vec3(0, 1, 0)), 1e-5f);
}

TEST_F(EngineTest, IntegerRangesExcludeTheirUpperBound) {
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(Random::Range(-1, 2));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(0, 0), 0);
}

TEST_F(EngineTest, ARestartResetsStaticsAndRepeatsTheSeedWhateverLooksDraw) {
    const float first = Random::Value();
    ++Door::Count;
    Time::SetScale(2);

    Restart();
    Random::ForLooks().NextBits();
    EXPECT_EQ(Random::Value(), first);
    EXPECT_EQ(*Door::Count, 3);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace palq
