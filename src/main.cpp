#include <random>

#include <CLI/CLI.hpp>

#include "engine/Engine.hpp"
#include "engine/desktop/Desktop.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/storage/Paths.hpp"
#include "scenes/Application.hpp"

namespace palq {
namespace {

constexpr const char* kTitle = "Palq";

void Play(EngineOptions engineOptions, const LaunchOptions& launch) {
    Window window({.title = kTitle, .screenSize = ScreenSizeOf(launch.mode), .icon = "app-icon"});
    Engine engine(std::move(engineOptions));
    Launch(launch);
    window.Run(engine);
}

int Run(int argc, char** argv) {
    EngineOptions engineOptions{.seed = std::random_device()(), .dataDir = Paths::UserData(), .clockStart = {}};
    LaunchOptions launch;

    CLI::App program("Palq, a match-3 puzzle game.");
    program.set_version_flag("--version", "Palq " PALQ_VERSION);
    program.add_option("--data-dir", engineOptions.dataDir, "Where the player's progress is kept")->option_text("DIR");
    program.add_option("--seed", engineOptions.seed, "The seed of the random source")->option_text("N");
    const auto preview = [&](const std::pair<std::string, int>& level) {
        launch = {LaunchMode::Preview, level.first, level.second};
    };
    program
        .add_option_function<std::pair<std::string, int>>("--preview", preview, "Play one level as a throw-away player")
        ->option_text("SET LEVEL");
    CLI11_PARSE(program, argc, argv);

    if (launch.mode == LaunchMode::Preview) {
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
