#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.hpp"
#include "game/core/level/LevelData.hpp"
#include "playtest/TestApp.hpp"

namespace palq {

class Script;

/// Teaches a script the lines `level`, `swap`, `drag`, `touch` and `autoplay`.
void AddMatchCommands(Script& script);

/// Has the bot play a level that many times, each as if for the first, and tells how it went.
Json PlayGames(TestApp& app, const LevelData& level, int number, int games);

struct BotPlan {
    /// "A" or "A-B".
    std::string levels;
    std::vector<std::filesystem::path> sketches;
    int randomBoards = 0;
    /// Levels of the game, each with a field changed at random, numbered from the seed.
    int mutations = 0;
    int games = 1;
};

/// Prints a line for each level. Each is played in a run of its own, so that it can be played again alone.
void RunBot(const TestAppOptions& options, const BotPlan& plan);

/// How fast matches run and how much their frames cost.
Json RunBench(const TestAppOptions& options);

} // namespace palq
