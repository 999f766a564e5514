#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace palq {

enum class LogLevel { Debug, Info, Warning, Error };

/// The program's log. Debug is for tracing, Info for what a developer may want to read later, and Error for what
/// must never happen in a sound game: tests and the playtest tool fail on one that they did not expect.
class Log {
public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, format, args...);
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, args...);
    }

    /// Lines below the threshold, which is Warning at first, are not printed on standard error.
    static void SetPrintThreshold(LogLevel level);
    /// False when nobody would read a line of that level; it is then not even formatted.
    static bool IsRead(LogLevel level) { return level >= lowestRead; }

private:
    friend class LogReader;

    template <class... Args>
    static void Write(LogLevel level, fmt::string_view format, Args&... args) {
        if (IsRead(level)) {
            Emit(level, format, fmt::make_format_args(args...));
        }
    }
    static void Emit(LogLevel level, fmt::string_view format, fmt::format_args args);
    static void FindLowestRead();

    static inline LogLevel lowestRead = LogLevel::Warning;
};

struct LogLine {
    LogLevel level;
    std::string text;
};

/// Collects the log's lines from a level upwards for as long as it lives.
class LogReader {
public:
    explicit LogReader(LogLevel lowest = LogLevel::Info);
    LogReader(const LogReader&) = delete;
    LogReader& operator=(const LogReader&) = delete;
    ~LogReader();

    const std::vector<LogLine>& Lines() const { return lines; }
    /// How many lines hold `text`.
    int Count(std::string_view text) const;
    /// Forgets the lines that hold `text`, and says how many they were.
    int Take(std::string_view text);
    void Clear() { lines.clear(); }

private:
    friend class Log;

    LogLevel threshold;
    std::vector<LogLine> lines;
};

/// Calls `action`. An exception is logged as an error under `where` and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where, error.what());
    }
}

} // namespace palq
