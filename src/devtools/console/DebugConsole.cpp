/*
 * Runs named commands and lists the log, with the optional log reader doubling as the switch:
 * while it is empty, OnFrame does nothing. SwitchOn creates the reader, and from then on each
 * frame moves its lines into the list and watches for the backquote key. A submitted line goes
 * through Submit to Execute, whose messages go to the log and not straight to the list.
 */
#include "devtools/console/DebugConsole.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/input/Input.hpp"

namespace palq {

void DebugConsole::SwitchOn() {
    Canvas->SetEnabled(true);
    // A second call keeps the reader, and with it the lines not yet listed.
    if (!log) {
        log.emplace(LogLevel::Info);
        Log::Info("The console is on");
    }
}

void DebugConsole::Toggle() {
    Window->SetActive(!Window->IsActive());
    if (Window->IsActive()) {
        CommandLine->SetText("");
        CommandLine->Focus();
        Lines->SetScroll(1);
    }
    Log::Info("The console's window has {}", Window->IsActive() ? "opened" : "closed");
}

void DebugConsole::AddCommand(std::string name, std::string description, Callback<> action) {
    // A replaced command moves to the end of the list, and so to the end of the names that Execute
    // reports.
    std::erase_if(commands, [&](const Command& command) { return command.name == name; });
    commands.push_back({std::move(name), std::move(description), std::move(action)});
}

bool DebugConsole::Execute(const std::string& line) {
    const std::string name = Trim(line);
    if (const auto found = std::ranges::find(commands, name, &Command::name); found != commands.end()) {
        Log::Info("> {}", name);
        // A command may change the list that holds it. It ends in one of two lines, which tell the log how it went.
        const Callback<> action = found->action;
        // If the action throws, the line that says it has run is skipped. The answer is true all
        // the same, since it only tells that the name was known.
        Guarded("The command " + name, [&] {
            action();
            Log::Info("The command {} has run", name);
        });
        return true;
    }
    std::vector<std::string> known;
    known.reserve(commands.size());
    for (const Command& command : commands) {
        // Trimming drops the space that an empty description would leave behind the name.
        known.push_back(Trim(command.name + " " + command.description));
    }
    Log::Warning("There is no command \"{}\"; there are {}", name, Join(known, ", "));
    return false;
}

void DebugConsole::OnCreate() {
    Instance = this;
    CommandLine->Submitted.Add({this, &DebugConsole::Submit});
}

void DebugConsole::OnFrame() {
    if (!log) {
        return;
    }
    ListNewLines();
    if (Input::WentDown(Key::BackQuote)) {
        // In the next frame, so that the key's own character does not land in the command line.
        CallAfter(0, {this, &DebugConsole::Toggle});
    }
}

void DebugConsole::Submit(const std::string& line) {
    Execute(line);
    CommandLine->SetText("");
    CallAfter(0, {CommandLine, &ui::TextField::Focus});
}

void DebugConsole::ListNewLines() {
    // Copied before the reader is cleared, so each line is listed once.
    const std::vector<LogLine> arrived = log->Lines();
    log->Clear();
    for (const LogLine& line : arrived) {
        Lines->Add(line.level >= LogLevel::Warning ? "! " + line.text : line.text);
    }
    if (!arrived.empty() && Window->IsActive()) {
        Lines->SetScroll(1);
    }
}

} // namespace palq
