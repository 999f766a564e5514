#include <cstdlib>
#include <random>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "engine/Engine.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/desktop/Desktop.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "scenes/Application.hpp"

namespace palq {
namespace {

constexpr const char* kTitle = "Palq";
constexpr const char* kProgram = "palq";
/// What a program says that cannot make sense of its command line, as the shell's own tools do.
constexpr int kUsageStatus = 2;

void Play(EngineOptions engineOptions, const LaunchOptions& launch) {
    Window window({.title = kTitle, .screenSize = ScreenSizeOf(launch.mode), .icon = "app-icon"});
    Engine engine(std::move(engineOptions));
    Launch(launch);
    window.Run(engine);
}

/// PALQ_LOG=info or debug prints more of the log than warnings and errors, for measuring and for reports.
void FollowLogVariable() {
    const char* level = std::getenv("PALQ_LOG");
    if (level && std::string_view(level) == "debug") {
        Log::SetPrintThreshold(LogLevel::Debug);
    } else if (level && std::string_view(level) == "info") {
        Log::SetPrintThreshold(LogLevel::Info);
    }
}

/// Where the mode reads its levels, as the settings say before the game has started: the default location of the data,
/// which a preview's options may replace.
ApplicationDataLocation LevelLocationOf(LaunchMode mode) {
    std::vector<ApplicationDataLocation> locations;
    const Json application = Json::Parse(Files::ReadText(Resources::SettingsPath("ApplicationSettings")));
    if (const Json* paths = application.Find("DataLocationPaths")) {
        ReadJsonValue(*paths, locations);
    }
    const ApplicationDataLocation* location =
        FindFirst(locations, &ApplicationDataLocation::Name, ApplicationDataLocation::kDefault);
    if (!location) {
        throw std::out_of_range("DataLocation is none");
    }
    if (mode != LaunchMode::Preview) {
        return *location;
    }
    return Resources::LoadSettings<DevelopmentSettingValue>("DevelopmentSetting")
        .PreviewDevelopmentOption.SelectDataLocation(*location);
}

/// The number of levels of a set, or 0 when it has no world to say so.
int LevelCountOf(const ApplicationDataLocation& location, const std::string& dataSet) {
    try {
        return GameDataSystem::LoadWorld(location, dataSet).value_or(WorldData{}).LevelCount;
    } catch (const std::exception&) {
        return 0;
    }
}

/// Why the data that the mode reads has no such level, naming the sets and the levels that it has; nothing when it has
/// the level.
std::optional<std::string> NoSuchLevel(LaunchMode mode, const std::string& dataSet, int level) {
    ApplicationDataLocation location;
    std::vector<std::string> sets;
    try {
        location = LevelLocationOf(mode);
        sets = GameDataSystem::LoadDataSet(location).value_or(DataSetData{}).Names;
    } catch (const std::exception&) {
        // Settings or a list of sets that cannot be read are the game's to report, as it starts.
        return std::nullopt;
    }
    std::vector<std::string> levels;
    bool found = false;
    for (const std::string& name : sets) {
        const int count = LevelCountOf(location, name);
        if (count < 1) {
            continue;
        }
        levels.push_back(fmt::format("{} 1 to {}", name, count));
        found = found || (name == dataSet && level <= count && GameDataSystem::ExistLevel(location, name, level));
    }
    if (found) {
        return std::nullopt;
    }
    return fmt::format("there is no level {} {}; the levels are {}", dataSet, level, fmt::join(levels, ", "));
}

/// An option named after the mode, which may be followed by a data set and a level's number.
CLI::Option* AddLevelMode(CLI::App& program, LaunchOptions& launch, LaunchMode mode, const char* help,
                          const char* usage) {
    const std::string name = "--" + ToLower(ToString(mode));
    const auto choose = [&launch, mode, name](std::vector<std::string> words) {
        if (launch.mode != LaunchMode::Game) {
            throw CLI::ValidationError(name, "only one mode can be chosen");
        }
        launch.mode = mode;
        std::erase(words, "");
        if (words.empty()) {
            return;
        }
        launch.dataSet = words.front();
        launch.level = ParseInt(words.back()).value_or(0);
        if (words.size() != 2 || launch.level < 1) {
            throw CLI::ValidationError(name, "give a set and a level's number, such as A 12");
        }
        try {
            GameDataSystem::RequireDataSetName(launch.dataSet);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError(name, error.what());
        }
        // Told here in one line, rather than in a window that opens on nothing.
        if (const std::optional<std::string> missing = NoSuchLevel(mode, launch.dataSet, launch.level)) {
            throw CLI::ValidationError(name, *missing);
        }
    };
    return program.add_option_function<std::vector<std::string>>(name, choose, help)->option_text(usage)->expected(2);
}

int Run(int argc, char** argv) {
    EngineOptions engineOptions{.seed = std::random_device()(), .dataDir = Paths::UserData(), .clockStart = {}};
    LaunchOptions launch;

    // Named as it is called, and not by the path that started it.
    CLI::App program("Palq, a match-3 puzzle game.", kProgram);
    program.set_version_flag("--version", "Palq " PALQ_VERSION);
    program.add_option("--data-dir", engineOptions.dataDir, "Where the player's progress is kept")->option_text("DIR");
    program.add_option("--seed", engineOptions.seed, "The seed of the random source")->option_text("N");
    AddLevelMode(program, launch, LaunchMode::Preview, "Play one level as a throw-away player", "SET LEVEL");
    AddLevelMode(program, launch, LaunchMode::Editor, "Open the level editor", "[SET LEVEL]")->expected(0, 2);
    program.add_flag_callback(
        "--slot",
        [&launch] {
            if (launch.mode != LaunchMode::Game) {
                throw CLI::ValidationError("--slot", "only one mode can be chosen");
            }
            launch.mode = LaunchMode::Slot;
        },
        "Play the slot machines");
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version go to standard output, and succeed.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return program.exit(error);
        }
        fmt::print(stderr, "{}: {} (see {} --help)\n", kProgram, error.what(), kProgram);
        return kUsageStatus;
    }
    FollowLogVariable();
    QuietenSoundLibraries();

    if (launch.mode == LaunchMode::Preview || launch.mode == LaunchMode::Editor) {
        engineOptions.dataDir.clear();
    }
    try {
        Play(engineOptions, launch);
    } catch (const std::exception& error) {
        Desktop::ShowFatalError(kTitle, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace palq

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    return palq::Run(argc, argv);
}
