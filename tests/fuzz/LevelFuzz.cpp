// A level file that the game accepts is then played: it opens, takes moves and settles.

#include <filesystem>
#include <fstream>

#include "fuzz/FuzzSupport.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "playtest/match/Bot.hpp"
#include "playtest/match/MatchDriver.hpp"
#include "support/TempFolder.hpp"

namespace palq::fuzz {
namespace {

constexpr int kMovesPlayed = 3;
constexpr std::string_view kDataSet = "F";

struct Harness {
    Harness() {
        std::filesystem::create_directories(folder.Path() / "Worlds" / kDataSet / "Levels");
        location.RelativePath = std::filesystem::relative(folder.Path()).string() + "/";
        app.AllowError("error Load Data");
        app.AllowError("cannot be played");
    }

    std::shared_ptr<LevelData> Load(const std::string& text) const {
        std::ofstream(folder.Path() / "Worlds" / kDataSet / "Levels" / "1.txt", std::ios::binary) << text;
        return GameDataSystem::LoadLevel(location, kDataSet, 1);
    }

    TempFolder folder;
    ApplicationDataLocation location{.Name = "Fuzz", .Type = FileSystemType::Raw};
    TestApp app{MatchDriver::MatchesOnly()};
};

/// Made before the first input, as starting the game takes long: on a busy machine longer than an input may. It ends
/// before what it made as it started, as a static of its own.
Harness& TheHarness() {
    static Harness harness;
    return harness;
}

} // namespace
} // namespace palq::fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    palq::fuzz::TheHarness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace palq;
    fuzz::Harness& harness = fuzz::TheHarness();
    std::shared_ptr<LevelData> level;
    {
        const fuzz::ErrorWatch watch({"error Load Data", "cannot be played"});
        level = harness.Load(fuzz::Text(data, size));
    }
    if (!level) {
        return 0;
    }
    try {
        const MatchDriver driver(harness.app);
        driver.Open(*level);
        Bot bot(harness.app);
        for (int move = 0; move < fuzz::kMovesPlayed && !MatchDriver::IsOver(); ++move) {
            bot.PlayMove();
        }
    } catch (const PlaytestFailure& failure) {
        std::fprintf(stderr, "An accepted level cannot be played: %s\n", failure.what());
        std::abort();
    }
    return 0;
}
