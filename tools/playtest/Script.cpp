/*
 * Reads a script line by line and hands each line's words to the command that its first word
 * names. The constructor fills the table of commands, RunFile opens a file and Run adds the source
 * and line number to whatever RunLine throws. Words checks its words only when a command asks for
 * them.
 */
#include "playtest/Script.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/Strings.hpp"
#include "engine/render/Screen.hpp"
#include "playtest/TestApp.hpp"
#include "playtest/match/MatchCommands.hpp"

namespace palq {
namespace {

template <class T>
T Required(const std::optional<T>& number, const std::string& word) {
    if (!number) {
        throw PlaytestFailure(fmt::format("\"{}\" is not a number", word));
    }
    return *number;
}

} // namespace

Words::Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    // Any run of white space separates two words, so Rest gives back single blanks whatever the
    // line had.
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
}

const std::string& Words::Text(int index) const {
    if (index >= Count()) {
        throw PlaytestFailure("The line is too short");
    }
    return words[index];
}

int Words::Int(int index) const {
    return Required(ParseInt(Text(index)), Text(index));
}

float Words::Number(int index) const {
    return Required(ParseFloat(Text(index)), Text(index));
}

Vec2 Words::Point(int index) const {
    // Scripts measure y from the top, the application from the bottom: on a screen 1000 high, 100
    // becomes 900.
    return {Number(index), Screen::Size().y - Number(index + 1)};
}

std::string Words::Rest(int index) const {
    // Text throws if there is no such word, so the result comes from at least one.
    std::string rest = Text(index);
    while (++index < Count()) {
        rest += " " + words[index];
    }
    return rest;
}

LaunchMode ModeOfScript(const std::filesystem::path& file) {
    for (const LaunchMode mode : EnumValues<LaunchMode>()) {
        // The stem of "spins.slot.journey" is "spins.slot", whose own extension ".slot" is
        // compared with the mode's name in lower case.
        if (file.stem().extension() == "." + ToLower(ToString(mode))) {
            return mode;
        }
    }
    return LaunchMode::Game;
}

Script::Script(TestApp& played) : App(played) {
    AddInputCommands();
    AddWorldCommands();
    // A name that is already in the table keeps its first command, as emplace does not replace.
    AddLookingCommands();
    AddMatchCommands(*this);
}

void Script::RunFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) {
        throw PlaytestFailure("Cannot read " + file.string());
    }
    SourceDir = file.parent_path();
    Run(lines, file.string());
}

void Script::Run(std::istream& lines, std::string_view sourceName) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            RunLine(line);
        } catch (const EndedBySignal&) {
            throw;
        } catch (const std::exception& error) {
            throw PlaytestFailure(fmt::format("{}:{}: {}: {}", sourceName, number, Trim(line), error.what()));
        }
    }
}

void Script::RunLine(std::string_view line) {
    const std::string text = Trim(line);
    if (text.empty() || text.starts_with('#')) {
        return;
    }
    // Without a blank, find gives npos and the whole line is the name; the command then gets no
    // words.
    const std::string name = text.substr(0, text.find(' '));
    const auto command = commands.find(name);
    if (command == commands.end()) {
        throw PlaytestFailure(fmt::format("There is no command \"{}\"", name));
    }
    command->second(Words(text.substr(name.size())));
}

} // namespace palq
