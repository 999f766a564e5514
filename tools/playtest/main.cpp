/*
 * The command line of the playtest tool. Run registers the shared options and the subcommands with
 * CLI11, and the chosen subcommand does its work in a callback, while program.parse is still
 * running. The callbacks that need the shared options hold a reference to the one TestAppOptions
 * in Run, which parsing has filled by then. Whatever goes wrong therefore leaves parse as an
 * exception, and Run turns it into an exit code.
 */
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/core/Strings.hpp"
#include "game/core/level/LevelText.hpp"
#include "playtest/Gallery.hpp"
#include "playtest/Monkey.hpp"
#include "playtest/Script.hpp"
#include "playtest/TestApp.hpp"
#include "playtest/match/MatchCommands.hpp"
#include "playtest/match/ObjectCount.hpp"
#include "playtest/sketch/Sketch.hpp"

namespace palq {
namespace {

Vec2 WindowSize(const std::string& text) {
    constexpr int kSmallest = 16;
    constexpr int kLargest = 8192;
    int width = 0;
    int height = 0;
    char separator = 0;
    std::istringstream words(text);
    // The text must be used up exactly: "480x854" reads as 480, x and 854 and then ends, while
    // "480x854px" leaves characters over and "480X854" has the wrong separator. Both bounds are
    // themselves allowed.
    if (!(words >> width >> separator >> height) || separator != 'x' || !words.eof() || width < kSmallest ||
        height < kSmallest || width > kLargest || height > kLargest) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a window size such as 480x854", text));
    }
    return Vec2(width, height);
}

void AddScriptCommand(CLI::App& program, TestAppOptions& options) {
    CLI::App* command = program.add_subcommand("script", "Run the lines of a file");
    // The option belongs to the CLI::App, so the pointer stays valid until the callback reads it
    // after parsing.
    const CLI::Option* file = command->add_option("FILE", "A file, or - for standard input")->required();
    command->callback([&program, &options, file] {
        const auto name = file->as<std::string>();
        // The mode is taken from the script only when none was given on the command line. It must
        // be settled before the TestApp is made, as its constructor already launches the game.
        if (program.count("--mode") == 0) {
            options.launch.mode = ModeOfScript(name);
        }
        TestApp app(options);
        Script script(app);
        name == "-" ? script.Run(std::cin, "standard input") : script.RunFile(name);
    });
}

void AddGalleryCommand(CLI::App& program, TestAppOptions& options) {
    CLI::App* command = program.add_subcommand("gallery", "Take a picture of every screen and popup");
    const CLI::Option* folder = command->add_option("DIR", "Where the pictures go")->required();
    const CLI::Option* language = command->add_option("--language", "A language's code, such as de");
    command->add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.window = WindowSize(text); },
        "The game's window, WIDTHxHEIGHT pixels such as 480x854, turned for a wide screen");
    command->callback([&options, folder, language] {
        // Each journey begins where the one before it left a shared folder, and would no longer find its way.
        if (!options.dataDir.empty()) {
            throw CLI::ValidationError("--data-dir",
                                       "The gallery plays each of its journeys as a new player, in a "
                                       "fresh folder of its own, and so takes no data folder");
        }
        MakeGallery(folder->as<std::string>(), language->as<std::string>(), options);
    });
}

void AddSketchCommand(CLI::App& program) {
    CLI::App* command = program.add_subcommand("sketch", "Print the level file for a sketch");
    const CLI::Option* file = command->add_option("FILE", "A sketch")->required();
    command->callback(
        [file] { fmt::print("{}", ReadableText(ToJsonValue(LoadSketch(file->as<std::string>(), Vetting::Level)))); });
}

void AddBotCommand(CLI::App& program, const TestAppOptions& options) {
    // Parsing writes into the plan through references after this function has returned. The copy
    // of the pointer in the callback keeps it alive until then.
    const auto plan = std::make_shared<BotPlan>();
    CLI::App* command = program.add_subcommand("bot", "Have the bot play levels, and print a JSON line for each");
    command->add_option("--games", plan->games, "How often each level is played")->check(CLI::PositiveNumber);
    // Exactly one of the four sources of levels has to be given; none or two is a usage error.
    CLI::App* levels = command->add_option_group("Levels")->require_option(1);
    levels->add_option("--levels", plan->levels, "The numbers of levels, as A or A-B");
    levels->add_option("--sketch", plan->sketches, "Files with sketches");
    levels->add_option("--random", plan->randomBoards, "That many random boards, numbered from the seed");
    levels->add_option("--mutated", plan->mutations,
                       "That many levels of the game with a field changed at random, numbered from the seed");
    command->callback([&options, plan] { RunBot(options, *plan); });
}

void AddMonkeyCommand(CLI::App& program, const TestAppOptions& options) {
    CLI::App* command = program.add_subcommand("monkey", "Play at random, and check that nothing breaks");
    // Shared for the same reason as the bot's plan: the option writes to it after this function
    // has ended. The default is one minute.
    const auto minutes = std::make_shared<float>(1);
    command->add_option("--minutes", *minutes, "How long, in game time")->check(CLI::PositiveNumber);
    command->callback([&options, minutes] {
        // The doubled braces print as single ones, giving a line such as {"seed": 1, "actions":
        // 250}. RunMonkey is evaluated before anything is printed, so a run that throws leaves no
        // such line.
        fmt::print("{{\"seed\": {}, \"actions\": {}}}\n", options.seed, RunMonkey(options, *minutes));
    });
}

void AddBenchCommand(CLI::App& program, const TestAppOptions& options) {
    program.add_subcommand("bench", "Measure the speed of matches")->callback([&options] {
        fmt::print("{}\n", RunBench(options).Dump());
    });
}

void AddObjectsCommand(CLI::App& program, const TestAppOptions& options) {
    CLI::App* command = program.add_subcommand("objects", "Play levels in one run, and count the scene objects");
    // Both values outlive this function through the callback's copies, and keep their defaults,
    // 100 levels and no names, when the options are absent.
    const auto levels = std::make_shared<int>(100);
    command->add_option("--levels", *levels, "How many levels are played")->check(CLI::PositiveNumber);
    const auto byName = std::make_shared<bool>(false);
    command->add_flag("--names", *byName, "Count the objects outside the pools by their paths too");
    command->callback([&options, levels, byName] { RunObjectCount(options, *levels, *byName); });
}

int Run(int argc, char** argv) {
    TestAppOptions options;
    std::map<std::string, LaunchMode> modes;
    for (const LaunchMode mode : EnumValues<LaunchMode>()) {
        // The lower-case names serve twice: as the values that --mode accepts and as the keys by
        // which its mode is looked up.
        modes[ToLower(ToString(mode))] = mode;
    }

    CLI::App program("Plays Palq without a window, as fast as it can.");
    // Exactly one subcommand is needed. Falling through lets the shared options follow its name
    // too, as in "bot --levels 5 --seed 7". Subcommands inherit this setting when they are made,
    // so it has to come before they are added.
    program.require_subcommand(1)->fallthrough();
    program.add_option("--seed", options.seed, "The seed of the random source");
    program.add_option("--data-dir", options.dataDir, "The player's data folder; a fresh one unless given");
    program
        .add_option_function<std::string>("--mode",
                                          [&](const std::string& name) { options.launch.mode = modes.at(name); })
        ->check(CLI::IsMember(modes));
    program.add_flag_callback("--verbose", [] { Log::SetPrintThreshold(LogLevel::Debug); }, "Print the whole log");
    AddScriptCommand(program, options);
    AddGalleryCommand(program, options);
    AddSketchCommand(program);
    AddBotCommand(program, options);
    AddMonkeyCommand(program, options);
    AddBenchCommand(program, options);
    AddObjectsCommand(program, options);

    // Has to come before parse, because the whole playtest runs inside it.
    TestApp::EndOnQuitSignals();
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Also reached by --help, which CLI11 throws as a ParseError with exit code 0, and by the
        // validation errors from the callbacks. This handler and the next must stand before the
        // one for std::exception, which would catch both.
        return program.exit(error);
    } catch (const EndedBySignal& ended) {
        fmt::print(stderr, "Ended in order by signal {}, with seed {}\n", ended.Signal(), options.seed);
        // As a shell reports a program that the signal ended.
        constexpr int kSignalled = 128;
        // SIGINT, number 2, gives 130, and SIGTERM, number 15, gives 143.
        return kSignalled + ended.Signal();
    } catch (const std::exception& error) {
        // The seed is printed so that the same run can be started again with --seed.
        fmt::print(stderr, "FAILED with seed {}: {}\n", options.seed, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace palq

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    return palq::Run(argc, argv);
}
