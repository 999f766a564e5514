#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "scenes/Application.hpp"

namespace palq {

class TestApp;

/// The words of a script's line after its command. Asking for one that is missing or malformed throws.
class Words {
public:
    explicit Words(std::string_view text);

    int Count() const { return static_cast<int>(words.size()); }
    const std::string& Text(int index) const;
    int Int(int index) const;
    float Number(int index) const;
    /// Two numbers: layout pixels from the top left corner, as in a screenshot.
    Vec2 Point(int index) const;
    /// The words from that one on, with a blank between each two.
    std::string Rest(int index = 0) const;

private:
    std::vector<std::string> words;
};

/// The mode that a script's file name asks for, as "spins.slot.journey" does; the game unless it names another.
LaunchMode ModeOfScript(const std::filesystem::path& file);

/// Plays the application by lines of text; tools/playtest/README.md lists them.
class Script {
public:
    using Command = std::function<void(const Words&)>;

    explicit Script(TestApp& played);

    TestApp& App;
    /// What the names of the files that a script reads, and of the pictures that it takes, are relative to.
    std::filesystem::path SourceDir;
    std::filesystem::path ShotDir;

    void Add(std::string name, Command command) { commands.emplace(std::move(name), std::move(command)); }

    /// These throw PlaytestFailure, naming the line.
    void RunFile(const std::filesystem::path& file);
    void Run(std::istream& lines, std::string_view sourceName);
    void RunLine(std::string_view line);

private:
    void AddInputCommands();
    void AddWorldCommands();
    void AddLookingCommands();

    std::map<std::string, Command, std::less<>> commands;
};

} // namespace palq
