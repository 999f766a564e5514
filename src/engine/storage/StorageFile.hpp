#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/storage/OpenFile.hpp"

namespace SQLite {
class Database;
}

namespace palq {

class Storage;

/// The database behind Storage, and the lock that keeps other processes out of its folder.
class StorageFile {
public:
    /// Fills `owner` with what the folder holds. Throws when it cannot be used.
    StorageFile(Storage& owner, const std::filesystem::path& folder);
    ~StorageFile();

    /// The name under which a damaged database was kept, if one was found.
    const std::optional<std::filesystem::path>& SetAsideAs() const { return setAsideAs; }

    /// Writes the changed keys in one transaction, or throws and writes none.
    void WriteChanges();
    /// Waits until the disk holds every transaction so far.
    void Sync();

private:
    bool TryLoad();
    void SetAside();

    Storage& storage;
    std::filesystem::path path;
    OpenFile lock;
    std::unique_ptr<SQLite::Database> database;
    std::optional<std::filesystem::path> setAsideAs;
};

} // namespace palq
