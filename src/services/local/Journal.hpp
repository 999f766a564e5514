#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.hpp"

namespace palq {

/// JSON lines, each with its time, in NAME.jsonl of the data folder. A full file becomes NAME.old.jsonl.
class Journal {
public:
    static constexpr std::uintmax_t kFullFileBytes = 512UL * 1024;

    explicit Journal(std::string journalName) : name(std::move(journalName)) {}

    /// A file that cannot be written gives one warning, and no more.
    void Write(Json line);
    /// The latest lines of this run, without their times.
    const std::deque<Json>& Recent() const { return recent; }
    /// The lines in the file, of this run and those before, without any that was torn, as by a crash.
    std::vector<Json> Lines() const;

private:
    std::filesystem::path File() const;
    void AppendToFile(Json line) const;

    std::string name;
    std::deque<Json> recent;
    bool warned = false;
};

} // namespace palq
