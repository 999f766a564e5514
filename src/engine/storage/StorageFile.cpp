#include "engine/storage/StorageFile.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <limits>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Log.hpp"

namespace palq {
namespace {

struct Table {
    std::string_view name;
    StorageSection Storage::* section;
};

constexpr std::array kTables{Table{"preferences", &Storage::PreferenceValues},
                             Table{"services", &Storage::ServiceValues}};

/// A failure for want of room, which the database reports as one of input or output when it happens to its shared
/// memory.
bool IsDiskFull(const SQLite::Exception& error, const std::unique_ptr<SQLite::Database>& database) {
    const int reason = database ? sqlite3_system_errno(database->getHandle()) : 0;
    return error.getErrorCode() == SQLITE_FULL || reason == ENOSPC || reason == EDQUOT;
}

bool IsDamage(const SQLite::Exception& error) {
    // The statements are fixed, so a plain error means that the tables are not ours.
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

void CreateTables(SQLite::Database& database) {
    for (const Table& table : kTables) {
        database.exec(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value BLOB)", table.name));
    }
}

bool HasTable(SQLite::Database& database, std::string_view table) {
    SQLite::Statement query(database, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?");
    query.bind(1, std::string(table));
    return query.executeStep() && query.getColumn(0).getInt() > 0;
}

/// The rows of the table that its key index counts, or nothing when that index cannot be read.
std::optional<std::size_t> RowsCountedByIndex(SQLite::Database& database, std::string_view table) try {
    return database.execAndGet(fmt::format("SELECT count(*) FROM {0} INDEXED BY sqlite_autoindex_{0}_1", table))
        .getInt64();
} catch (const SQLite::Exception&) {
    return std::nullopt;
}

/// Whether the table's rows from `rowid` on can be sought without meeting a damaged page.
bool CanSeek(SQLite::Database& database, std::string_view table, std::int64_t rowid) try {
    SQLite::Statement seek(database, fmt::format("SELECT rowid FROM {} NOT INDEXED WHERE rowid >= ? LIMIT 1", table));
    seek.bind(1, rowid);
    seek.executeStep();
    return true;
} catch (const SQLite::Exception&) {
    return false;
}

/// Past a damaged page whose rows begin at `rowid`, the first rowid from which the rest of the table can be read, or
/// nothing when none can.
std::optional<std::int64_t> FirstReachableRow(SQLite::Database& database, std::string_view table, std::int64_t rowid) {
    // Distances between rowids can exceed what a signed number holds.
    const auto after = [](std::int64_t from, std::uint64_t distance) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + distance);
    };
    const auto room = [](std::int64_t from) {
        return static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) - static_cast<std::uint64_t>(from);
    };
    // Leaps of growing length find a point beyond the damage, and halving the last leap finds where it ends.
    std::int64_t failed = rowid;
    std::uint64_t leap = 1;
    while (room(failed) > 0 && !CanSeek(database, table, after(failed, leap))) {
        failed = after(failed, leap);
        leap = leap > room(failed) / 2 ? room(failed) : leap * 2;
    }
    if (room(failed) == 0) {
        return std::nullopt;
    }
    while (leap > 1) {
        const std::uint64_t half = leap / 2;
        if (CanSeek(database, table, after(failed, half))) {
            leap = half;
        } else {
            failed = after(failed, half);
            leap -= half;
        }
    }
    return after(failed, leap);
}

} // namespace

StorageFile::StorageFile(Storage& owner, const std::filesystem::path& folder)
    : storage(owner), path(folder / "palq.db"), lock(folder / "palq.lock", O_RDWR | O_CREAT) {
    if (!lock.TryLock()) {
        throw StorageError(fmt::format("Palq is already running with the data in {}.", folder.string()));
    }
    SayIfDiskFull([&] { Open(); });
}

void StorageFile::Open() {
    const std::filesystem::path draft = path.string() + ".salvaged";
    if (!std::filesystem::exists(path) && std::filesystem::exists(draft)) {
        // The last start stopped between setting a damaged file aside and putting what it saved in its place.
        std::filesystem::rename(draft, path);
    }
    try {
        OpenDatabase();
        if (IsSound()) {
            Load();
            return;
        }
    } catch (const SQLite::Exception& error) {
        if (!IsDamage(error)) {
            throw;
        }
    }

    Salvage();
    // Until the new file is whole, the damaged one stays where the next start will find it again.
    std::filesystem::remove(draft);
    {
        SQLite::Database salvaged(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        CreateTables(salvaged);
        Write(salvaged, storage, Rows::All);
    }
    SetAside();
    std::filesystem::rename(draft, path);
    OpenDatabase();
    if (!IsSound()) {
        throw std::runtime_error("what is written there does not read back");
    }
    Load();
}

StorageFile::~StorageFile() = default;

void StorageFile::OpenDatabase() {
    database = std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (sqlite3_db_readonly(database->getHandle(), "main") == 1) {
        throw std::runtime_error(path.filename().string() + " is read-only");
    }
}

bool StorageFile::IsSound() const {
    return database->execAndGet("PRAGMA quick_check").getString() == "ok";
}

void StorageFile::Load() {
    database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    CreateTables(*database);
    for (const Table& table : kTables) {
        SQLite::Statement rows(*database, fmt::format("SELECT key, value FROM {}", table.name));
        while (rows.executeStep()) {
            (storage.*table.section).values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
        }
    }
}

void StorageFile::Salvage() {
    for (const Table& table : kTables) {
        StorageSection& section = storage.*table.section;
        section = {};
        if (!database || !ReadWhatCan(*database, table.name, section)) {
            unreadable.push_back(table.section);
        }
    }
}

void StorageFile::SetAside() {
    if (database) {
        // Closing would otherwise fold the journal into the damaged file and delete it.
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database.reset();
    }
    for (int number = 1; !setAsideAs || std::filesystem::exists(*setAsideAs); ++number) {
        setAsideAs = path.parent_path() / fmt::format("palq-damaged-{}.db", number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(path.string() + suffix)) {
            std::filesystem::rename(path.string() + suffix, setAsideAs->string() + suffix);
        }
    }
}

void StorageFile::WriteChanges() {
    SayIfDiskFull([&] { Write(*database, storage, Rows::Changed); });
}

void StorageFile::SayIfDiskFull(const std::function<void()>& action) const {
    try {
        action();
    } catch (const SQLite::Exception& error) {
        if (IsDiskFull(error, database)) {
            throw std::filesystem::filesystem_error(error.what(), path,
                                                    std::make_error_code(std::errc::no_space_on_device));
        }
        throw;
    }
}

void StorageFile::Write(SQLite::Database& database, const Storage& storage, Rows which) {
    SQLite::Transaction transaction(database);
    for (const Table& table : kTables) {
        const StorageSection& section = storage.*table.section;
        SQLite::Statement write(database, fmt::format("REPLACE INTO {} VALUES (?, ?)", table.name));
        SQLite::Statement erase(database, fmt::format("DELETE FROM {} WHERE key = ?", table.name));
        const auto writeRow = [&](const std::string& key) {
            const std::optional<std::string> value = section.Get(key);
            SQLite::Statement& statement = value ? write : erase;
            statement.bind(1, key);
            if (value) {
                statement.bind(2, value->data(), static_cast<int>(value->size()));
            }
            statement.exec();
            statement.reset();
        };
        if (which == Rows::All) {
            std::ranges::for_each(section.Keys(), writeRow);
        } else {
            std::ranges::for_each(section.changedKeys, writeRow);
        }
    }
    transaction.commit();
}

bool StorageFile::ReadWhatCan(SQLite::Database& database, std::string_view table, StorageSection& section) {
    try {
        if (!HasTable(database, table)) {
            return true;
        }
    } catch (const SQLite::Exception& error) {
        Log::Warning("The damaged database has no readable list of its tables: {}", error.what());
        return false;
    }

    bool whole = true;
    std::size_t read = 0;
    for (std::optional<std::int64_t> from = std::numeric_limits<std::int64_t>::min(); from;) {
        try {
            SQLite::Statement rows(database,
                                   fmt::format("SELECT rowid, key, value FROM {} NOT INDEXED WHERE rowid >= ?", table));
            rows.bind(1, *from);
            while (rows.executeStep()) {
                from = rows.getColumn(0).getInt64() + 1;
                section.values[rows.getColumn(1).getString()] = rows.getColumn(2).getString();
                ++read;
            }
            from.reset();
        } catch (const SQLite::Exception& error) {
            Log::Warning("Some rows of {} in the damaged database cannot be read: {}", table, error.what());
            whole = false;
            from = FirstReachableRow(database, table, *from);
        }
    }
    // A damaged page between the table's root and its rows can hide some of them without an error.
    return whole && RowsCountedByIndex(database, table).value_or(0) <= read;
}

void StorageFile::Sync() {
    SayIfDiskFull([&] { database->exec("PRAGMA wal_checkpoint(FULL)"); });
}

} // namespace palq
