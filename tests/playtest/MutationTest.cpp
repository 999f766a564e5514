#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "playtest/match/LevelMutation.hpp"
#include "support/MatchTest.hpp"

namespace palq {
namespace {

using MutationTest = MatchTest;

// `palq-playtest bot --mutated COUNT` plays many more of them.
TEST_F(MutationTest, WhatTheVettingAcceptsOfChangedLevelsEndsUnderTheBot) {
    constexpr int kPlayed = 16;
    constexpr std::uint64_t kMostTried = 200;
    const int levels = PerRun<SettingsAssets>().Game->UsableMaxLevel;
    int played = 0;
    int refused = 0;
    for (std::uint64_t seed = 1; seed <= kMostTried && played < kPlayed; ++seed) {
        const LevelMutation mutation = MutateLevel(driver.LoadLevel(LevelOfMutation(seed, levels)), seed);
        SCOPED_TRACE(fmt::format("mutation {}: {}", seed, mutation.change));
        if (mutation.refusal) {
            ++refused;
            continue;
        }
        const Json result = PlayMutation(app, mutation);
        EXPECT_LE(result.Find("frames")->AsLong(), MostFramesToEnd(*mutation.level));
        ++played;
    }
    EXPECT_EQ(played, kPlayed);
    // The changes are not so tame that the vetting never has cause to refuse one.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace palq
