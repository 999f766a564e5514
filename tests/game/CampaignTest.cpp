/*
 * Loads the campaign's levels, checks each for faults and against the world's data, then opens it
 * and lets a bot play it to its end. Each parameterised test covers one block of consecutive
 * levels.
 */
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/level/LevelCheck.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "playtest/match/Bot.hpp"
#include "support/MatchTest.hpp"

namespace palq {
namespace {

constexpr int kLevelCount = 102;
constexpr int kLevelsInATest = 17;

/// The parameter is the first of some levels in a row.
class CampaignTest : public MatchTest, public testing::WithParamInterface<int> {};

TEST_P(CampaignTest, LevelsAreSoundAgreeWithTheWorldAndPlayToTheirEnd) {
    const auto& settings = PerRun<SettingsAssets>();
    const WorldData world =
        GameDataSystem::LoadWorld(settings.Development->DefaultDataLocation(*settings.Application), "A").value();
    ASSERT_EQ(world.LevelCount, kLevelCount);

    Bot bot(app);
    for (int number = GetParam(); number < GetParam() + kLevelsInATest; ++number) {
        SCOPED_TRACE(number);
        const LevelData level = driver.LoadLevel(number);
        EXPECT_FALSE(FindLevelFault(level));
        EXPECT_LT(level.scoreStar1, level.scoreStar2);
        EXPECT_LT(level.scoreStar2, level.scoreStar3);
        // Levels count from 1 and the world's entries from 0, so level 18 is compared with entry
        // 17.
        EXPECT_EQ(level.missionType, world.m_DicMissionType.at(number - 1));
        EXPECT_EQ(level.DifficultLevel, world.DifficultLevels.at(number - 1));
        driver.Open(level, number);
        bot.PlayToEnd();
    }
}

// The blocks start at 1, 18, 35, 52, 69 and 86, and the last ends at 86 + 16 = 102. Unless the
// count is a multiple of 17, levels are left out or asked for past the end.
INSTANTIATE_TEST_SUITE_P(From, CampaignTest, testing::Range(1, kLevelCount, kLevelsInATest),
                         testing::PrintToStringParamName());

} // namespace
} // namespace palq
