/*
 * Keeps keyed values in memory and passes what changed to the database file at each commit. Set
 * and Remove alter a section's map and record the key in changedKeys; Commit has StorageFile write
 * those keys, where one that the map no longer holds becomes a deletion. Messages for the player
 * queue up in notices, and those kept among the service values are queued again at each Open.
 */
#include "engine/storage/Storage.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "engine/storage/StorageFile.hpp"

namespace palq {
namespace {

bool IsDiskFull(const std::exception& error) {
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    return systemError && systemError->code() == std::errc::no_space_on_device;
}

// A system error's code gives the bare reason, while its what() may add paths that the message
// already names.
std::string ReasonOf(const std::exception& error) {
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    return systemError ? systemError->code().message() : error.what();
}

} // namespace

std::optional<std::string> StorageSection::Get(std::string_view key) const {
    const auto found = values.find(key);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string> StorageSection::Keys(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys that share a prefix lie together in the sorted map: with "a/", the walk takes "a/1" and
    // "a/2" and ends at "b". An empty prefix matches every key.
    for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix); ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

void StorageSection::Set(std::string_view key, std::string_view value) {
    const auto [entry, added] = values.try_emplace(std::string(key));
    // A new key starts with an empty value, so without the test of added, setting it to "" would
    // not be recorded.
    if (added || entry->second != value) {
        entry->second = value;
        changedKeys.emplace(key);
    }
}

void StorageSection::Remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) {
        changedKeys.emplace(key);
    }
}

void StorageSection::Clear() {
    // Keys gives a copy, so removing entries does not disturb the loop.
    for (const std::string& key : Keys()) {
        Remove(key);
    }
}

Storage::Storage() = default;
Storage::~Storage() = default;

Storage& Storage::Current() {
    return PerRun<Storage>();
}

void Storage::Open(const std::filesystem::path& folder) {
    try {
        std::filesystem::create_directories(folder);
        file = std::make_unique<StorageFile>(*this, folder);
    } catch (const StorageError&) {
        throw;
    } catch (const std::runtime_error& error) {
        if (IsDiskFull(error)) {
            throw StorageError(fmt::format(
                "Palq cannot keep its data in {}: the disk is full. Make some room on it, and start Palq again.",
                folder.string()));
        }
        throw StorageError(fmt::format("Palq cannot keep its data in {}: {}.", folder.string(), ReasonOf(error)));
    }
    dataFolder = folder;
    for (const std::string& key : ServiceValues.Keys(kNoticePrefix)) {
        Notify(*ServiceValues.Get(key));
    }
}

void Storage::Commit() {
    if (PreferenceValues.changedKeys.empty() && ServiceValues.changedKeys.empty() && !syncRequested) {
        return;
    }
    try {
        if (file) {
            file->WriteChanges();
        }
        if (file && syncRequested) {
            file->Sync();
        }
        // Reached only when nothing threw, so after a failure the keys and the sync request stay
        // for the next commit. Without an open file, changes live in memory only.
        PreferenceValues.changedKeys.clear();
        ServiceValues.changedKeys.clear();
        syncRequested = false;
        lastCommitFailed = false;
    } catch (const std::runtime_error& error) {
        // One notice for each run of failures: the flag falls back only when a commit succeeds.
        if (!std::exchange(lastCommitFailed, true)) {
            const std::string reason = IsDiskFull(error)
                                           ? fmt::format("the disk that holds {} is full", dataFolder.string())
                                           : ReasonOf(error);
            Notify(fmt::format("Your progress cannot be saved: {}. Palq keeps trying while it runs.", reason));
        }
    }
}

std::optional<std::string> Storage::TakeNotice() {
    if (notices.empty()) {
        return std::nullopt;
    }
    std::string notice = std::move(notices.front());
    notices.erase(notices.begin());
    return notice;
}

void Storage::NoticeSeen(std::string_view message) {
    // Two notices of one text are two damaged files that were set aside under one name in turn; one is seen at a time.
    const std::vector<std::string> kept = ServiceValues.Keys(kNoticePrefix);
    const auto seen = std::ranges::find(kept, message, [&](const std::string& key) { return *ServiceValues.Get(key); });
    // A message that was never stored, such as that of a failed commit, matches nothing here.
    if (seen != kept.end()) {
        ServiceValues.Remove(*seen);
    }
}

void Storage::Notify(std::string message) {
    Log::Warning("{}", message);
    notices.push_back(std::move(message));
}

} // namespace palq
