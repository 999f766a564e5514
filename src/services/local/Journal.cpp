/*
 * Keeps each line twice: in memory for this run, and in a file that outlives it. Write fills the
 * memory first, so a disk error loses only the file's copy, and Lines reads the file back.
 */
#include "services/local/Journal.hpp"

#include "engine/core/DateTime.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"

namespace palq {

void Journal::Write(Json line) {
    constexpr std::size_t kRecentLines = 1000;
    if (recent.size() == kRecentLines) {
        recent.pop_front();
    }
    // A copy is kept, because the original is moved on to AppendToFile, which adds the time.
    recent.push_back(line);

    try {
        if (!Paths::Data().empty()) {
            AppendToFile(std::move(line));
        }
    } catch (const std::filesystem::filesystem_error& error) {
        if (!std::exchange(warned, true)) {
            Log::Warning("The {} journal cannot be written: {}", name, error.what());
        }
    }
}

std::vector<Json> Journal::Lines() const {
    std::vector<Json> lines;
    if (Paths::Data().empty() || !std::filesystem::exists(File())) {
        return lines;
    }
    for (const std::string& text : Split(Files::ReadText(File()), '\n')) {
        if (text.empty()) {
            continue;
        }
        // Each line is parsed by itself, so a broken one costs no other line.
        try {
            lines.push_back(Json::Parse(text));
        } catch (const JsonError&) {
            Log::Debug("The {} journal has a torn line: {}", name, text);
        }
    }
    return lines;
}

std::filesystem::path Journal::File() const {
    return Paths::Data() / (name + ".jsonl");
}

void Journal::AppendToFile(Json line) const {
    const std::filesystem::path file = File();
    // The size is checked before appending, so the last line may carry the file past the limit.
    // The rename replaces the previous old file, which leaves two files at most.
    if (std::filesystem::exists(file) && std::filesystem::file_size(file) >= kFullFileBytes) {
        std::filesystem::rename(file, Paths::Data() / (name + ".old.jsonl"));
    }
    line["time"] = DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ");
    Files::AppendLine(file, line.Dump());
}

} // namespace palq
