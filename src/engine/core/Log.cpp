/*
 * Keeps one list of readers and one print threshold, and sends every line that Emit gets to
 * whichever of them ask for its level. FindLowestRead keeps the lowest of all these thresholds,
 * which is what lets the header skip unread lines before formatting, so each change to a threshold
 * or to the list must be followed by it.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <array>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace palq {
namespace {

// Must start equal to lowestRead in the header, as nothing recomputes that before the first
// change.
LogLevel printThreshold = LogLevel::Warning;

std::vector<LogReader*>& Readers() {
    static std::vector<LogReader*> readers;
    return readers;
}

void Print(LogLevel level, std::string_view text) {
    static spdlog::logger printer = [] {
        spdlog::logger logger("palq", std::make_shared<spdlog::sinks::stderr_sink_st>());
        logger.set_pattern("%l: %v");
        // A new spdlog logger starts at info and would drop debug lines that already passed our
        // threshold.
        logger.set_level(spdlog::level::debug);
        return logger;
    }();
    // In the order of LogLevel, whose value is the index.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    printer.log(kLevels.at(static_cast<std::size_t>(level)), text);
}

// The result keeps only a view, so `text` must outlive it. An empty text is found in every line.
auto Holds(std::string_view text) {
    return [text](const LogLine& line) { return line.text.find(text) != std::string::npos; };
}

} // namespace

void Log::SetPrintThreshold(LogLevel level) {
    printThreshold = level;
    FindLowestRead();
}

void Log::Emit(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const std::string text = fmt::vformat(format, args);
    if (level >= printThreshold) {
        Print(level, text);
    }
    for (LogReader* reader : Readers()) {
        if (level >= reader->threshold) {
            reader->lines.push_back({level, text});
        }
    }
}

void Log::FindLowestRead() {
    lowestRead = printThreshold;
    for (const LogReader* reader : Readers()) {
        lowestRead = std::min(lowestRead, reader->threshold);
    }
}

LogReader::LogReader(LogLevel lowest) : threshold(lowest) {
    Readers().push_back(this);
    Log::FindLowestRead();
}

LogReader::~LogReader() {
    std::erase(Readers(), this);
    Log::FindLowestRead();
}

int LogReader::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines, Holds(text)));
}

int LogReader::Take(std::string_view text) {
    return static_cast<int>(std::erase_if(lines, Holds(text)));
}

} // namespace palq
