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
#include "engine/core/Strings.hpp"
#include "engine/storage/StorageSalvage.hpp"

namespace palq {
namespace {

struct Table {
    std::string_view name;
    StorageSection Storage::* section;
};

// Besides the database's own journal, the one that the game never makes and does not fold in.
constexpr std::string_view kRollbackJournal = "-journal";
constexpr std::array<std::string_view, 2> kJournals{"-wal", kRollbackJournal};
// What goes with a damaged file when it is set aside.
constexpr std::array<std::string_view, 4> kSetAside{"-wal", "-shm", kRollbackJournal, ""};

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

/// Whether the key is text that the game can have written: UTF-8, with no control characters.
bool IsText(std::string_view key) {
    struct Lead {
        unsigned char first;
        unsigned char last;
        std::size_t bytes;
    };
    // The bytes that begin a character of UTF-8, and the length of the character; each byte after the first is of the
    // form 10xxxxxx.
    constexpr std::array<Lead, 4> kLeads{{{0x00, 0x7f, 1}, {0xc2, 0xdf, 2}, {0xe0, 0xef, 3}, {0xf0, 0xf4, 4}}};
    constexpr unsigned char kFollowingMask = 0xc0;
    constexpr unsigned char kFollowing = 0x80;
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7f;
    for (std::size_t at = 0; at < key.size();) {
        const auto byte = static_cast<unsigned char>(key[at]);
        const auto* lead =
            std::ranges::find_if(kLeads, [&](const Lead& range) { return byte >= range.first && byte <= range.last; });
        if (lead == kLeads.end() || byte < kFirstPrintable || byte == kDelete || key.size() - at < lead->bytes) {
            return false;
        }
        for (std::size_t next = at + 1; next < at + lead->bytes; ++next) {
            if ((static_cast<unsigned char>(key[next]) & kFollowingMask) != kFollowing) {
                return false;
            }
        }
        at += lead->bytes;
    }
    return true;
}

/// Opens the save, or a file that is made to become it, so that the pages that it frees are zeroed and what was removed
/// never comes back as rows of a damaged file, whatever the system's build of the database does by default.
std::unique_ptr<SQLite::Database> OpenSave(const std::filesystem::path& path, int flags) {
    auto database = std::make_unique<SQLite::Database>(path.string(), flags);
    database->exec("PRAGMA secure_delete = ON");
    return database;
}

// The service values that the storage keeps for itself, which are none of the player's.
constexpr std::string_view kStoragesOwn = "storage/";
static_assert(Storage::kPreferencesDamagedKey.starts_with(kStoragesOwn) &&
              Storage::kNoticePrefix.starts_with(kStoragesOwn));

bool HoldsPlayerData(const StorageSection& section) {
    return std::ranges::any_of(section.Keys(), [](const std::string& key) { return !key.starts_with(kStoragesOwn); });
}

/// What a damaged database gave up, and where it is kept, for the player.
std::string DamageNotice(const Storage& storage, const std::vector<StorageSection Storage::*>& unreadable,
                         const std::filesystem::path& keptAs) {
    struct Part {
        StorageSection Storage::* section;
        const char* name;
    };
    constexpr Part kParts[] = {{&Storage::PreferenceValues, "your progress and settings"},
                               {&Storage::ServiceValues, "the records of your purchases and cloud saves"}};
    const std::string kept = keptAs.string();
    std::vector<std::string> lost;
    bool readSome = false;
    for (const Part& part : kParts) {
        const bool empty = !HoldsPlayerData(storage.*part.section);
        readSome |= !empty;
        if (std::ranges::find(unreadable, part.section) != unreadable.end()) {
            lost.push_back(fmt::format("{}{}", empty ? "" : "some of ", part.name));
        }
    }
    if (!readSome) {
        return fmt::format("Your saved game was damaged, so Palq starts a new one. The old one is kept as {}.", kept);
    }
    if (lost.empty()) {
        return fmt::format(
            "Your saved game was damaged, but all of it could be read, and Palq goes on with it. The damaged file is "
            "kept as {}.",
            kept);
    }
    return fmt::format(
        "Your saved game was damaged, and {} could not be read. Palq goes on with the rest, and keeps "
        "the damaged file as {}.",
        Join(lost, " and "), kept);
}

/// The key of a notice after every one that the services hold, which may be notices of an earlier damage still unseen.
std::string NextNoticeKey(const StorageSection& services) {
    std::int64_t last = 0;
    for (const std::string& key : services.Keys(Storage::kNoticePrefix)) {
        last = std::max(last, ParseLong(std::string_view(key).substr(Storage::kNoticePrefix.size())).value_or(0));
    }
    // Of one width, so that the keys' order is the notices'.
    return fmt::format("{}{:010}", Storage::kNoticePrefix, last + 1);
}

void CreateTables(SQLite::Database& database) {
    for (const Table& table : kTables) {
        database.exec(fmt::format("CREATE TABLE IF NOT EXISTS {} {}", table.name, StorageSalvage::kColumns));
    }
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
    // A start that stopped while it set a damaged file aside, with what it saved of the file ready, moved what goes
    // with the file first and the file last: the file's name there is still free, and what went before it has it.
    const std::filesystem::path aside = FreeNameAside();
    if (std::filesystem::exists(path) && std::filesystem::exists(draft) &&
        std::ranges::any_of(kSetAside, [&](std::string_view suffix) {
            return !suffix.empty() && std::filesystem::exists(aside.string() + std::string(suffix));
        })) {
        MoveAside(aside);
    }
    if (!std::filesystem::exists(path) && std::filesystem::exists(draft)) {
        // The last start stopped between setting a damaged file aside and putting what it saved in its place.
        std::filesystem::rename(draft, path);
    }
    if (!std::filesystem::exists(path) && !HasJournal()) {
        CreateNew();
    }
    try {
        if (IsSound()) {
            Load();
            return;
        }
    } catch (const SQLite::Exception& error) {
        if (!IsDamage(error)) {
            throw;
        }
    }

    const std::filesystem::path keptAs = FreeNameAside();
    Salvage(keptAs);
    // Until the new file is whole, the damaged one stays where the next start will find it again.
    std::filesystem::remove(draft);
    {
        const auto salvaged = OpenSave(draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        CreateTables(*salvaged);
        Write(*salvaged, storage, Rows::All);
    }
    SetAside(keptAs);
    std::filesystem::rename(draft, path);
    if (!IsSound()) {
        throw std::runtime_error("what is written there does not read back");
    }
    Load();
}

void StorageFile::CreateNew() {
    // Made whole under another name first, so that a file of this name is always one that the game finished writing:
    // an empty or half-made one is a save that was lost.
    const std::filesystem::path draft = path.string() + ".new";
    std::filesystem::remove(draft);
    {
        CreateTables(*OpenSave(draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE));
    }
    std::filesystem::rename(draft, path);
}

bool StorageFile::HasJournal() const {
    return std::ranges::any_of(kJournals, [&](std::string_view suffix) {
        return std::filesystem::exists(path.string() + std::string(suffix));
    });
}

StorageFile::~StorageFile() = default;

void StorageFile::OpenDatabase() {
    database = OpenSave(path, SQLite::OPEN_READWRITE);
    if (sqlite3_db_readonly(database->getHandle(), "main") == 1) {
        throw std::runtime_error(path.filename().string() + " is read-only");
    }
}

bool StorageFile::IsSound() {
    // The game never writes a journal of that kind, and opening the file would fold it in; nor does it leave an empty
    // file of that name.
    if (!std::filesystem::exists(path) || std::filesystem::exists(path.string() + std::string(kRollbackJournal)) ||
        std::filesystem::file_size(path) == 0) {
        return false;
    }
    OpenDatabase();
    // Until the file is found sound, closing it, also when a failure ends the start, must not fold its journal into it
    // and delete the journal.
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The quick check would not compare the indexes with their tables.
    if (database->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        return false;
    }
    // A table that is missing is one that the damage took, and would be made anew in the damaged file.
    const bool sound = std::ranges::all_of(kTables, [&](const Table& table) {
        SQLite::Statement find(*database, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?");
        find.bind(1, std::string(table.name));
        return find.executeStep() && find.getColumn(0).getInt() == 1;
    });
    if (sound) {
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    return sound;
}

void StorageFile::Load() {
    database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    for (const Table& table : kTables) {
        SQLite::Statement rows(*database, fmt::format("SELECT key, value FROM {}", table.name));
        while (rows.executeStep()) {
            (storage.*table.section).values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
        }
    }
}

void StorageFile::Salvage(const std::filesystem::path& keptAs) {
    std::vector<std::string_view> names;
    for (const Table& table : kTables) {
        names.push_back(table.name);
    }
    // A service names each of its values by the service and a slash; the preferences are names or hashes without one.
    const auto form = [](std::size_t table, std::string_view key) {
        const bool named = key.find('/') != std::string_view::npos;
        return IsText(key) && (kTables.at(table).section == &Storage::ServiceValues ? named : !named);
    };
    std::vector<StorageSalvage::Table> read = StorageSalvage::Read(path, names, form);
    for (std::size_t index = 0; index < kTables.size(); ++index) {
        StorageSection& section = storage.*kTables[index].section;
        section = {};
        bool dropped = false;
        for (auto& [key, row] : read[index].rows) {
            if (!row.reached && &section == &storage.ServiceValues && key.starts_with(Storage::kPaidOutPrefix)) {
                dropped = true;
            } else {
                section.values.emplace(key, std::move(row.value));
            }
        }
        if (!read[index].whole || dropped) {
            unreadable.push_back(kTables[index].section);
        }
    }
    // Only where a service's record is left to make good what was lost: what the game granted, with the preferences,
    // or a purchase on its way, with the services' own records.
    if (!unreadable.empty() && HoldsPlayerData(storage.ServiceValues)) {
        storage.ServiceValues.values.emplace(Storage::kPreferencesDamagedKey, "1");
    }
    // In the same transaction as the rows, so that no start finds them without it.
    storage.ServiceValues.values.emplace(NextNoticeKey(storage.ServiceValues),
                                         DamageNotice(storage, unreadable, keptAs));
}

void StorageFile::SetAside(const std::filesystem::path& name) {
    // The check at the start left it so that closing it leaves the file and its journal as they are.
    database.reset();
    MoveAside(name);
}

std::filesystem::path StorageFile::FreeNameAside() const {
    for (int number = 1;; ++number) {
        std::filesystem::path name = path.parent_path() / fmt::format("palq-damaged-{}.db", number);
        if (!std::filesystem::exists(name)) {
            return name;
        }
    }
}

void StorageFile::MoveAside(const std::filesystem::path& name) const {
    for (const std::string_view suffix : kSetAside) {
        if (std::filesystem::exists(path.string() + std::string(suffix))) {
            std::filesystem::rename(path.string() + std::string(suffix), name.string() + std::string(suffix));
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

void StorageFile::Sync() {
    SayIfDiskFull([&] { database->exec("PRAGMA wal_checkpoint(FULL)"); });
}

} // namespace palq
