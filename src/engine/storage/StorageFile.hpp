#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/storage/OpenFile.hpp"
#include "engine/storage/Storage.hpp"

namespace SQLite {
class Database;
}

namespace palq {

/// The database behind Storage, and the lock that keeps other processes out of its folder.
class StorageFile {
public:
    /// Fills `owner` with what the folder holds. Throws when it cannot be used.
    StorageFile(Storage& owner, const std::filesystem::path& folder);
    ~StorageFile();

    /// Writes the changed keys in one transaction, or throws and writes none.
    void WriteChanges();
    /// Waits until the disk holds every transaction so far.
    void Sync();

private:
    enum class Rows { Changed, All };

    /// Writes the rows of every section in one transaction, or throws and writes none.
    static void Write(SQLite::Database& database, const Storage& storage, Rows which);

    void Open();
    /// Runs the action, and turns a failure for want of room into the error of the file system that it is.
    void SayIfDiskFull(const std::function<void()>& action) const;
    /// Makes an empty database of both tables.
    void CreateNew();
    bool HasJournal() const;
    void OpenDatabase();
    /// Opens the database when it passes every check, which it has not had to be written for.
    bool IsSound();
    void Load();
    /// Fills the storage with what the damaged database still holds, and a notice of what it gave up and that it is
    /// kept under the name.
    void Salvage(const std::filesystem::path& keptAs);
    void SetAside(const std::filesystem::path& name);
    /// The first name that a damaged file can be set aside as.
    std::filesystem::path FreeNameAside() const;
    /// Moves the file and what goes with it to the name, the file last.
    void MoveAside(const std::filesystem::path& name) const;

    Storage& storage;
    std::filesystem::path path;
    OpenFile lock;
    std::unique_ptr<SQLite::Database> database;
    /// The sections of which a damaged database gave up only a part, or nothing.
    std::vector<StorageSection Storage::*> unreadable;
};

} // namespace palq
