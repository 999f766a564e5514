#include "services/local/Journal.hpp"

#include "engine/core/DateTime.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"

namespace palq {

void Journal::Write(Json line) {
    constexpr std::size_t kRecentLines = 1000;
    if (recent.size() == kRecentLines) {
        recent.pop_front();
    }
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

void Journal::AppendToFile(Json line) const {
    const std::filesystem::path file = Paths::Data() / (name + ".jsonl");
    if (std::filesystem::exists(file) && std::filesystem::file_size(file) >= kFullFileBytes) {
        std::filesystem::rename(file, Paths::Data() / (name + ".old.jsonl"));
    }
    line["time"] = DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ");
    Files::Append(file, line.Dump() + '\n');
}

} // namespace palq
