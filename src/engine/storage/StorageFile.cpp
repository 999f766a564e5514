#include "engine/storage/StorageFile.hpp"

#include <array>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/Storage.hpp"

namespace palq {
namespace {

struct Table {
    std::string_view name;
    StorageSection Storage::* section;
};

constexpr std::array kTables{Table{"preferences", &Storage::PreferenceValues},
                             Table{"services", &Storage::ServiceValues}};

bool IsDamage(const SQLite::Exception& error) {
    // The statements are fixed, so a plain error means that the tables are not ours.
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

} // namespace

StorageFile::StorageFile(Storage& owner, const std::filesystem::path& folder)
    : storage(owner), path(folder / "palq.db"), lock(folder / "palq.lock", O_RDWR | O_CREAT) {
    if (!lock.TryLock()) {
        throw StorageError(fmt::format("Palq is already running with the data in {}.", folder.string()));
    }
    if (!TryLoad()) {
        SetAside();
        if (!TryLoad()) {
            throw std::runtime_error("what is written there does not read back");
        }
    }
}

StorageFile::~StorageFile() = default;

bool StorageFile::TryLoad() try {
    database = std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (sqlite3_db_readonly(database->getHandle(), "main") == 1) {
        throw std::runtime_error(path.filename().string() + " is read-only");
    }
    if (database->execAndGet("PRAGMA quick_check").getString() != "ok") {
        return false;
    }
    database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");

    for (const Table& table : kTables) {
        database->exec(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value BLOB)", table.name));
        SQLite::Statement rows(*database, fmt::format("SELECT key, value FROM {}", table.name));
        while (rows.executeStep()) {
            (storage.*table.section).values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
        }
    }
    return true;
} catch (const SQLite::Exception& error) {
    if (!IsDamage(error)) {
        throw;
    }
    return false;
}

void StorageFile::SetAside() {
    // Closing would otherwise fold the journal into the damaged file and delete it.
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
    for (const Table& table : kTables) {
        storage.*table.section = {};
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
    SQLite::Transaction transaction(*database);
    for (const Table& table : kTables) {
        const StorageSection& section = storage.*table.section;
        SQLite::Statement write(*database, fmt::format("REPLACE INTO {} VALUES (?, ?)", table.name));
        SQLite::Statement erase(*database, fmt::format("DELETE FROM {} WHERE key = ?", table.name));
        for (const std::string& key : section.changedKeys) {
            const std::optional<std::string> value = section.Get(key);
            SQLite::Statement& statement = value ? write : erase;
            statement.bind(1, key);
            if (value) {
                statement.bind(2, value->data(), static_cast<int>(value->size()));
            }
            statement.exec();
            statement.reset();
        }
    }
    transaction.commit();
}

void StorageFile::Sync() {
    database->exec("PRAGMA wal_checkpoint(FULL)");
}

} // namespace palq
