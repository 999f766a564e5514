#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Json.hpp"
#include "game/core/level/LevelData.hpp"
#include "playtest/TestApp.hpp"

namespace palq {

/// A level of the game with one of its fields changed at random, as a slip in editing its file might change it: the
/// vetting is to refuse it, or else the bot to play it to its end.
struct LevelMutation {
    /// Such as "limit_Move: 2147483647".
    std::string change;
    /// None when the text no longer reads as a level.
    std::optional<LevelData> level;
    /// Why the vetting refuses it, if it does.
    std::optional<std::string> refusal;
};

/// The same seed gives the same change.
LevelMutation MutateLevel(const LevelData& level, std::uint64_t seed);

/// A level with that many moves ends within these frames, which leave several times the room that the slowest level
/// of the game takes for each move.
std::int64_t MostFramesToEnd(const LevelData& level);

/// Has the bot play an accepted mutation to its end, and says how long that took. Throws PlaytestFailure when it does
/// not end, or takes longer than MostFramesToEnd.
Json PlayMutation(TestApp& app, const LevelMutation& mutation);

/// The shipped level that a mutation's seed starts from: they are taken in turn.
int LevelOfMutation(std::uint64_t seed, int levelCount);

} // namespace palq
