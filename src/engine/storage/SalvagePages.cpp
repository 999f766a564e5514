#include "engine/storage/SalvagePages.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Log.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/OpenFile.hpp"

namespace palq {
namespace {

// Where the file's header keeps what the copy needs of it, in the database's file format.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kJournalFormatAt = 18;
constexpr std::size_t kReservedBytesAt = 20;
constexpr std::size_t kPageCountAt = 28;
constexpr std::size_t kFirstFreePageAt = 32;
constexpr std::size_t kFreePageCountAt = 36;
constexpr std::size_t kTextEncodingAt = 56;
constexpr std::size_t kHeaderBytes = 100;
// What every file of the game has in those fields: no bytes reserved at the end of a page, the fixed fractions of a
// page that a cell may take, and text in UTF-8.
constexpr std::array<char, 4> kReservedAndFractions{0, 64, 32, 32};
constexpr char kUtf8 = 1;
// Where a page of a B-tree keeps the first of its free blocks, its number of cells, its fragmented bytes and its
// pointers to its cells, on a page of rows.
constexpr std::size_t kFirstFreeBlockAt = 1;
constexpr std::size_t kCellCountAt = 3;
constexpr std::size_t kContentAt = 5;
constexpr std::size_t kFragmentedAt = 7;
constexpr std::size_t kCellPointersAt = 8;
constexpr std::size_t kSmallestPage = 512;
constexpr std::size_t kLargestPage = 65536;
constexpr std::size_t kUsualPage = 4096;
// The first byte of a page that holds rows of a table, and none of its inner pages; of an inner page of a table; and of
// the pages of an index.
constexpr char kTableRowsPage = 0x0d;
constexpr char kTableInnerPage = 0x05;
constexpr char kIndexRowsPage = 0x0a;
constexpr char kIndexInnerPage = 0x02;
// A page of these is no page of the database, nor the continuation of a value: the number that it would name is larger
// than any file that can be read.
constexpr char kNoPage = '\xff';
// The pages that a file cut short is taken to lack, at most, when its header says that it had more, and what they may
// take of memory, whatever page size a damaged header claims.
constexpr std::size_t kMostPagesMissing = 4096;
constexpr std::size_t kMostBytesMissing = std::size_t{16} << 20;
// What a new first page lists of the pages to read: each entry takes a little under a hundred bytes.
constexpr std::size_t kListedBytes = 128;
// Inner pages that lead to one page by many pointers, as hostile bytes may have them, make a tree that is read for
// ever. So the salvage may take a number of the database's steps for each byte that the file and its journal hold:
// many times what reading every table, index and page of it takes, and then every statement fails. Half of it is kept
// for the pages that no tree leads to, which hold the rows that a hostile tree hides. A file of a few pages has at
// least what one of some pages would have.
constexpr std::uint64_t kStepsPerByte = 256;
constexpr std::uint64_t kFewestBytes = 64 * kUsualPage;
constexpr int kStepsBetweenChecks = 8;
// Preparing a statement takes as long as a few hundred steps, which no step counts, and a reading of hostile pages
// prepares one for each cell and each leap past a fault; so each thing that a statement reads takes its share.
constexpr std::uint64_t kChecksPerAuthorization = 128 / kStepsBetweenChecks;

std::size_t PageSizeOf(std::string_view header) {
    // The field is read even where the words before it were hit, as they are put back.
    if (header.size() < kPageSizeAt + 2) {
        return kUsualPage;
    }
    const std::size_t stored =
        static_cast<unsigned char>(header[kPageSizeAt]) * 256 + static_cast<unsigned char>(header[kPageSizeAt + 1]);
    const std::size_t size = stored == 1 ? kLargestPage : stored;
    return size >= kSmallestPage && size <= kLargestPage && std::has_single_bit(size) ? size : kUsualPage;
}

/// Whether a page of a B-tree of `size` bytes begins the bytes: its kind, and the numbers of its header fit in it.
bool BeginsPage(std::string_view bytes, std::size_t size) {
    constexpr std::size_t kInnerHeaderBytes = 12;
    constexpr std::size_t kLeafHeaderBytes = 8;
    if (bytes.size() < kCellPointersAt) {
        return false;
    }
    const auto number = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) * 256 +
               static_cast<unsigned char>(bytes[at + 1]);
    };
    const char kind = bytes.front();
    if (kind != kTableRowsPage && kind != kTableInnerPage && kind != kIndexRowsPage && kind != kIndexInnerPage) {
        return false;
    }
    const std::size_t header =
        kind == kTableInnerPage || kind == kIndexInnerPage ? kInnerHeaderBytes : kLeafHeaderBytes;
    const std::size_t pointersEnd = header + 2 * number(kCellCountAt);
    const std::size_t content = number(kContentAt) == 0 ? kLargestPage : number(kContentAt);
    const std::size_t freeBlock = number(kFirstFreeBlockAt);
    return pointersEnd <= content && content <= size &&
           (freeBlock == 0 || (freeBlock >= pointersEnd && freeBlock < size));
}

/// The size of the file's pages, which the header names; but a field that was hit may name another size that the
/// database allows, and then the file is read in pieces that are not its pages. Pages of a B-tree begin at the
/// multiples of the true size, half as many at those of twice the size, and few at those of a smaller size, whose
/// pages would have to fit in it: the header's size where about as many begin at its multiples as at any, or else the
/// largest such size.
std::size_t PageSizeOfFile(std::string_view bytes) {
    constexpr double kShareOfMost = 0.75;
    std::map<std::size_t, std::size_t> begun;
    std::size_t most = 0;
    for (std::size_t size = kSmallestPage; size <= kLargestPage; size *= 2) {
        std::size_t& pages = begun[size];
        for (std::size_t at = size; at < bytes.size(); at += size) {
            pages += BeginsPage(bytes.substr(at, size), size) ? 1 : 0;
        }
        most = std::max(most, pages);
    }
    const auto near = [&](std::size_t size) {
        return most > 0 && static_cast<double>(begun[size]) >= kShareOfMost * static_cast<double>(most);
    };
    const std::size_t stated = PageSizeOf(bytes);
    if (near(stated)) {
        return stated;
    }
    const auto found =
        std::ranges::find_if(begun | std::views::reverse, [&](const auto& size) { return near(size.first); });
    return found != (begun | std::views::reverse).end() ? found->first : stated;
}

void WriteBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int shift = 24, index = 0; shift >= 0; shift -= 8, ++index) {
        bytes.at(at + index) = static_cast<char>((value >> shift) & 0xff);
    }
}

std::size_t ReadBigEndian(const std::string& bytes, std::size_t at, std::size_t width = 4) {
    std::size_t value = 0;
    for (std::size_t index = at; index < at + width && index < bytes.size(); ++index) {
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

/// Takes one from the checks left, and stops the statement when none are.
int CountChecks(void* left) {
    std::uint64_t& checks = *static_cast<std::uint64_t*>(left);
    checks -= checks > 0 ? 1 : 0;
    return checks == 0 ? 1 : 0;
}

/// Takes a statement's share from the checks left as it is prepared, and refuses it when none are.
int CountStatement(void* left, int, const char*, const char*, const char*, const char*) {
    std::uint64_t& checks = *static_cast<std::uint64_t*>(left);
    checks -= std::min(checks, kChecksPerAuthorization);
    return checks == 0 ? SQLITE_DENY : SQLITE_OK;
}

/// Whether the bytes are those of a database that passes every check, read from memory under the budget.
bool IsSoundCopy(std::string bytes, std::uint64_t& checksLeft) try {
    if (!bytes.starts_with(kMagic)) {
        return false;
    }
    bytes.at(kJournalFormatAt) = bytes.at(kJournalFormatAt + 1) = 1;
    SQLite::Database database(":memory:", SQLite::OPEN_READWRITE);
    if (sqlite3_deserialize(database.getHandle(), "main", reinterpret_cast<unsigned char*>(bytes.data()),
                            std::ssize(bytes), std::ssize(bytes), SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        return false;
    }
    sqlite3_progress_handler(database.getHandle(), kStepsBetweenChecks, CountChecks, &checksLeft);
    return database.execAndGet("PRAGMA integrity_check(1)").getString() == "ok";
} catch (const SQLite::Exception&) {
    return false;
}

/// The number that begins at `at`, in the database's form of one to nine bytes, and where the next begins.
std::pair<std::uint64_t, std::size_t> ReadVarint(std::string_view bytes, std::size_t at) {
    constexpr int kMostBytes = 9;
    std::uint64_t value = 0;
    for (int index = 0; index < kMostBytes && at < bytes.size(); ++index, ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (index == kMostBytes - 1) {
            return {value << 8 | byte, at + 1};
        }
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0) {
            return {value, at + 1};
        }
    }
    return {value, at};
}

void RemoveCopy(const std::filesystem::path& copy) {
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::filesystem::remove(copy.string() + suffix);
    }
}

/// Whether the table's first row from `rowid` on can be read, key and value, without meeting a damaged page.
bool CanSeek(SQLite::Database& database, std::string_view table, std::int64_t rowid) try {
    SQLite::Statement seek(database,
                           fmt::format("SELECT key, value FROM {} NOT INDEXED WHERE rowid >= ? LIMIT 1", table));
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

SalvagePages::SalvagePages(const std::filesystem::path& damaged)
    : bytes(std::filesystem::exists(damaged) ? Files::Read(damaged) : std::string()) {
    std::uintmax_t held = bytes.size();
    const std::filesystem::path journal = damaged.string() + "-wal";
    const std::uintmax_t journalBytes = std::filesystem::exists(journal) ? std::filesystem::file_size(journal) : 0;
    held += journalBytes;
    const std::uint64_t budget = kStepsPerByte * std::max<std::uintmax_t>(held, kFewestBytes) / kStepsBetweenChecks;
    checksLeft = budget - budget / 2;
    checksForLoosePages = budget / 2;
    if (journalBytes > 0) {
        FoldJournal(journal);
    }
    pageSize = PageSizeOfFile(bytes);
    const std::size_t claimed = bytes.starts_with(kMagic) ? ReadBigEndian(bytes, kPageCountAt) : 0;
    tail = bytes.substr(bytes.size() / pageSize * pageSize);
    bytes.resize(bytes.size() - tail.size());
    if (!tail.empty()) {
        // Its rows are read on their own, by TailRows.
        tailPage = bytes.size() / pageSize + 1;
    }
    freePages = FreePages();
    // The list of tables is refused whole when a table's first page lies past the end; each page that the file lacks
    // is one that the database refuses where it is met, and never reads as rows or as the rest of a value.
    const std::size_t present = bytes.size() / pageSize + (tail.empty() ? 0 : 1);
    const std::size_t missing = std::min(kMostPagesMissing, kMostBytesMissing / pageSize);
    const std::size_t pages = std::max(present, std::min(claimed, present + missing));
    bytes.resize(pages * pageSize, kNoPage);
    MendHeader();
}

SalvagePages::~SalvagePages() = default;

// A file shorter than its header says is refused whole; the copy is read as far as it goes, and the pages that it
// lacks are faults where they are met. A header field that was hit would have the database refuse pages that are
// whole, or read their text wrongly.
void SalvagePages::MendHeader() {
    if (bytes.size() < kHeaderBytes) {
        return;
    }
    bytes.replace(0, kMagic.size(), kMagic);
    const std::size_t stored = pageSize == kLargestPage ? 1 : pageSize;
    bytes.at(kPageSizeAt) = static_cast<char>(stored >> 8);
    bytes.at(kPageSizeAt + 1) = static_cast<char>(stored & 0xff);
    // Bytes in memory have no journal of their own.
    bytes.at(kJournalFormatAt) = bytes.at(kJournalFormatAt + 1) = 1;
    std::ranges::copy(kReservedAndFractions, bytes.begin() + kReservedBytesAt);
    WriteBigEndian(bytes, kTextEncodingAt, kUtf8);
    WriteBigEndian(bytes, kPageCountAt, static_cast<std::uint32_t>(bytes.size() / pageSize));
}

std::set<std::size_t> SalvagePages::FreePages() const {
    constexpr std::size_t kNumberBytes = 4;
    if (!bytes.starts_with(kMagic)) {
        return {};
    }
    const std::size_t pages = bytes.size() / pageSize;
    const std::size_t listed = ReadBigEndian(bytes, kFreePageCountAt);
    std::set<std::size_t> found;
    for (std::size_t trunk = ReadBigEndian(bytes, kFirstFreePageAt); trunk != 0;) {
        if (trunk > pages || !found.insert(trunk).second) {
            return {};
        }
        const std::size_t at = (trunk - 1) * pageSize;
        const std::size_t leaves = ReadBigEndian(bytes, at + kNumberBytes);
        if (leaves > pageSize / kNumberBytes - 2) {
            return {};
        }
        for (std::size_t leaf = 0; leaf < leaves; ++leaf) {
            const std::size_t page = ReadBigEndian(bytes, at + (2 + leaf) * kNumberBytes);
            if (page == 0 || page > pages || !found.insert(page).second) {
                return {};
            }
        }
        trunk = ReadBigEndian(bytes, at);
    }
    // A list that was hit is no guide to which pages are free.
    return found.size() == listed ? found : std::set<std::size_t>{};
}

// The pages that the last transactions wrote are in the journal: they are folded into a copy of the file.
void SalvagePages::FoldJournal(const std::filesystem::path& journal) {
    const std::filesystem::path copy = journal.string() + ".reading";
    RemoveCopy(copy);
    {
        // Whole pages, or the database would refuse the file.
        const OpenFile file(copy, O_WRONLY | O_CREAT | O_TRUNC);
        const std::size_t size = PageSizeOfFile(bytes);
        std::string whole = bytes;
        whole.resize((whole.size() + size - 1) / size * size, '\0');
        if (whole.size() >= kPageSizeAt + 2) {
            const std::size_t stored = size == kLargestPage ? 1 : size;
            whole[kPageSizeAt] = static_cast<char>(stored >> 8);
            whole[kPageSizeAt + 1] = static_cast<char>(stored & 0xff);
        }
        file.Write(whole);
    }
    std::filesystem::copy_file(journal, copy.string() + "-wal");
    try {
        SQLite::Database folding(copy.string(), SQLite::OPEN_READWRITE);
        folding.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLite::Exception& error) {
        Log::Warning("The journal of the damaged database cannot be read: {}", error.what());
        RemoveCopy(copy);
        return;
    }
    std::string folded = Files::Read(copy);
    RemoveCopy(copy);
    // A journal that spoils a sound file is not its own, as one that a crash left would not: it is another save's.
    if (!IsSoundCopy(folded, checksLeft) && IsSoundCopy(bytes, checksLeft)) {
        Log::Warning("The journal beside the damaged database does not belong to it, and is left out");
        return;
    }
    bytes = std::move(folded);
}

std::unique_ptr<SQLite::Database> SalvagePages::OpenBytes() {
    auto opened = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
    const int result = sqlite3_deserialize(opened->getHandle(), "main", reinterpret_cast<unsigned char*>(bytes.data()),
                                           std::ssize(bytes), std::ssize(bytes), SQLITE_DESERIALIZE_READONLY);
    if (result != SQLITE_OK) {
        throw SQLite::Exception("the damaged database cannot be copied", result);
    }
    // A cell that reaches past its page is a fault, rather than bytes of the next one.
    opened->exec("PRAGMA cell_size_check = ON");
    sqlite3_progress_handler(opened->getHandle(), kStepsBetweenChecks, CountChecks, &checksLeft);
    sqlite3_set_authorizer(opened->getHandle(), CountStatement, &checksLeft);
    return opened;
}

SQLite::Database& SalvagePages::Open() {
    if (bytes.empty()) {
        // Even the list of tables is cut off, and no bytes at all would read as an empty database.
        throw SQLite::Exception("the file is shorter than a page", SQLITE_CORRUPT);
    }
    database = OpenBytes();
    return *database;
}

std::string SalvagePages::FirstPageListing(const std::vector<Listed>& entries) const {
    SQLite::Database listing(":memory:", SQLite::OPEN_READWRITE);
    listing.exec(fmt::format("PRAGMA page_size = {}; PRAGMA writable_schema = ON", pageSize));
    SQLite::Statement list(listing, "INSERT INTO sqlite_schema VALUES (?, ?, ?, ?, ?)");
    for (const Listed& entry : entries) {
        list.bind(1, entry.type);
        list.bind(2, entry.name);
        list.bind(3, entry.table);
        list.bind(4, static_cast<std::int64_t>(entry.root));
        if (entry.statement.empty()) {
            list.bind(5);
        } else {
            list.bind(5, entry.statement);
        }
        list.exec();
        list.reset();
    }
    sqlite3_int64 size = 0;
    unsigned char* const serialized = sqlite3_serialize(listing.getHandle(), "main", &size, 0);
    if (!serialized) {
        throw std::bad_alloc();
    }
    std::string page(reinterpret_cast<const char*>(serialized), std::min<std::size_t>(size, pageSize));
    sqlite3_free(serialized);
    WriteBigEndian(page, kPageCountAt, static_cast<std::uint32_t>(bytes.size() / pageSize));
    return page;
}

void SalvagePages::ListMissingTables(std::span<const std::string_view> names) {
    if (bytes.size() < pageSize) {
        return;
    }
    std::map<std::string, std::size_t, std::less<>> roots;
    try {
        SQLite::Statement listed(Open(), "SELECT name, rootpage FROM sqlite_schema");
        while (listed.executeStep()) {
            roots.emplace(listed.getColumn(0).getString(), listed.getColumn(1).getInt64());
        }
    } catch (const SQLite::Exception& error) {
        Log::Warning("The list of tables of the damaged database cannot be read: {}", error.what());
        roots.clear();
    }
    const auto indexOf = [](std::string_view table) { return fmt::format("sqlite_autoindex_{}_1", table); };
    if (std::ranges::all_of(
            names, [&](std::string_view name) { return roots.contains(name) && roots.contains(indexOf(name)); })) {
        return;
    }
    database.reset();
    const auto isOf = [&](std::size_t page, std::initializer_list<char> kinds) {
        return page >= 2 && page <= bytes.size() / pageSize &&
               std::ranges::find(kinds, bytes[(page - 1) * pageSize]) != kinds.end();
    };
    // A new file's first pages after the list hold each table's first page and then its index's.
    std::vector<Listed> entries;
    for (std::size_t number = 0; number < names.size(); ++number) {
        const std::string name(names[number]);
        const std::string index = indexOf(name);
        const std::size_t table = roots.contains(name) ? roots.at(name) : 2 + 2 * number;
        const std::size_t keys = roots.contains(index) ? roots.at(index) : 3 + 2 * number;
        if (!isOf(table, {kTableRowsPage, kTableInnerPage}) || !isOf(keys, {kIndexRowsPage, kIndexInnerPage})) {
            continue;
        }
        entries.push_back(
            {"table", name, name, table, fmt::format("CREATE TABLE {} {}", name, StorageSalvage::kColumns)});
        entries.push_back({"index", index, name, keys, {}});
    }
    if (entries.empty()) {
        return;
    }
    Log::Warning("The damaged database lists its tables anew, at {} pages", entries.size());
    bytes.replace(0, pageSize, FirstPageListing(entries));
}

SalvagePages::TreeRead SalvagePages::ReadTree(SQLite::Database& database, std::string_view table, bool logFaults) {
    TreeRead read;
    std::optional<std::int64_t> from = std::numeric_limits<std::int64_t>::min();
    while (from) {
        try {
            SQLite::Statement rows(
                database,
                fmt::format("SELECT rowid, typeof(key), key, value FROM {} NOT INDEXED WHERE rowid >= ?", table));
            rows.bind(1, *from);
            while (rows.executeStep()) {
                const std::int64_t rowid = rows.getColumn(0).getInt64();
                // Ids only rise. A tree that gives a row that it gave already leads back to where it has been, and is
                // read no further; a cell of bytes that are not a row's may give any id.
                if (rowid < *from) {
                    read.clean = false;
                    const auto seen = read.rows.find(rows.getColumn(2).getString());
                    if (seen != read.rows.end() && seen->second.rowid == rowid) {
                        return read;
                    }
                    continue;
                }
                // A slot of zeros, as a file cut short leaves, reads as a row without a key.
                const bool fits = rows.getColumn(1).getString() == "text";
                if (!fits || !read.rows.try_emplace(rows.getColumn(2).getString(), rowid, rows.getColumn(3).getString())
                                  .second) {
                    read.clean = false;
                }
                if (rowid == std::numeric_limits<std::int64_t>::max()) {
                    return read;
                }
                from = std::max(*from, rowid + 1);
            }
            from.reset();
        } catch (const SQLite::Exception& error) {
            if (logFaults) {
                Log::Warning("Some rows of {} in the damaged database cannot be read: {}", table, error.what());
            }
            read.clean = false;
            from = FirstReachableRow(database, table, *from);
        }
    }
    return read;
}

std::map<std::string, std::set<SalvagePages::Cell>, std::less<>> SalvagePages::BrokenValues() {
    // A page of a file of the game has a number of fewer than three bytes, so the first byte of the next page's
    // number on a page of a chain is none; and the last page names none.
    constexpr std::size_t kNumberBytes = 4;
    constexpr std::size_t kPointerBytes = 2;
    const std::size_t pages = bytes.size() / pageSize;
    struct Chain {
        std::string table;
        std::string leafPath;
        std::size_t cell = 0;
        std::map<std::size_t, std::size_t> pages;
    };
    std::map<std::size_t, int> reached;
    // By table and path from the root.
    std::map<std::pair<std::string, std::string>, std::size_t> leaves;
    std::map<std::pair<std::string, std::string>, Chain> chains;
    for (const std::size_t page : freePages) {
        // Every page that the game frees is zeroed, but for the list of free pages that it may come to hold: one that
        // the list names and that holds more is no free page, and it is the list that was hit.
        const std::size_t at = (page - 1) * pageSize;
        const std::size_t listed = ReadBigEndian(bytes, at + kNumberBytes);
        const auto rest = bytes.begin() + static_cast<std::ptrdiff_t>(at + (2 + listed) * kNumberBytes);
        if (listed <= pageSize / kNumberBytes - 2 &&
            std::all_of(rest, bytes.begin() + static_cast<std::ptrdiff_t>(at + pageSize),
                        [](char byte) { return byte == 0; })) {
            ++reached[page];
        }
    }
    try {
        // Each page once, but for a tree that loops, of which every page is read once at least before that far.
        SQLite::Statement walk(Open(), "SELECT name, path, pageno, pagetype FROM dbstat LIMIT ?");
        walk.bind(1, static_cast<std::int64_t>(2 * pages));
        while (walk.executeStep()) {
            const std::string table = walk.getColumn(0).getString();
            const std::string path = walk.getColumn(1).getString();
            const auto page = static_cast<std::size_t>(walk.getColumn(2).getInt64());
            const std::string type = walk.getColumn(3).getString();
            ++reached[page];
            const std::size_t plus = path.find('+');
            if (type != "overflow") {
                leaves.emplace(std::pair(table, path), page);
            } else if (plus != std::string::npos && plus >= 3) {
                Chain& chain = chains[{table, path.substr(0, plus)}];
                chain.table = table;
                chain.leafPath = path.substr(0, plus - 3);
                chain.cell = std::stoul(path.substr(plus - 3, 3), nullptr, 16);
                chain.pages[std::stoul(path.substr(plus + 1), nullptr, 16)] = page;
            }
        }
    } catch (const SQLite::Exception&) {
        // As far as the trees go.
    }
    std::map<std::string, std::set<Cell>, std::less<>> broken;
    for (const auto& [where, chain] : chains) {
        const bool spoiled = std::ranges::any_of(chain.pages, [&](const auto& entry) {
            const auto& [place, page] = entry;
            // A chain that ends before its value does names no page as the last.
            if (page == 0 || page > pages) {
                return true;
            }
            const std::size_t at = (page - 1) * pageSize;
            const bool last = place == chain.pages.rbegin()->first;
            return reached[page] > 1 || bytes[at] != 0 || (last && ReadBigEndian(bytes, at, kNumberBytes) != 0);
        });
        const auto leaf = leaves.find({chain.table, chain.leafPath});
        if (!spoiled || leaf == leaves.end() || leaf->second > pages) {
            continue;
        }
        // The id follows the length of the row in its cell.
        const std::size_t at = (leaf->second - 1) * pageSize;
        const std::size_t header = leaf->second == 1 ? kHeaderBytes : 0;
        const std::size_t pointer =
            ReadBigEndian(bytes, at + header + kCellPointersAt + chain.cell * kPointerBytes, kPointerBytes);
        const std::string_view page = std::string_view(bytes).substr(at, pageSize);
        const std::size_t rowidAt = ReadVarint(page, pointer).second;
        broken[chain.table].emplace(leaf->second, static_cast<std::int64_t>(ReadVarint(page, rowidAt).first));
    }
    database.reset();
    return broken;
}

std::vector<std::map<std::string, std::int64_t, std::less<>>> SalvagePages::IndexPages() {
    database.reset();
    std::vector<std::size_t> roots;
    for (std::size_t page = 2; page <= bytes.size() / pageSize; ++page) {
        const char kind = bytes[(page - 1) * pageSize];
        if ((kind == kIndexRowsPage || kind == kIndexInnerPage) && !freePages.contains(page)) {
            roots.push_back(page);
        }
    }
    std::vector<std::map<std::string, std::int64_t, std::less<>>> read;
    // Each page is listed as the index of a table of its own, which a reading of the index alone never opens.
    const std::size_t perListing = std::max<std::size_t>(1, pageSize / kListedBytes / 2);
    for (std::size_t first = 0; first < roots.size(); first += perListing) {
        std::vector<Listed> listing;
        const std::size_t end = std::min(roots.size(), first + perListing);
        for (std::size_t root = first; root < end; ++root) {
            const std::string table = fmt::format("rows{}", roots[root]);
            const std::string index = fmt::format("keys{}", roots[root]);
            listing.push_back({"table", table, table, roots[root], fmt::format("CREATE TABLE {}(key, value)", table)});
            listing.push_back(
                {"index", index, table, roots[root], fmt::format("CREATE INDEX {} ON {}(key)", index, table)});
        }
        bytes.replace(0, pageSize, FirstPageListing(listing));
        const std::unique_ptr<SQLite::Database> pages = OpenBytes();
        for (std::size_t root = first; root < end; ++root) {
            auto& keys = read.emplace_back();
            try {
                SQLite::Statement entries(*pages, fmt::format("SELECT typeof(key), key, rowid FROM rows{0} INDEXED BY "
                                                              "keys{0} ORDER BY key",
                                                              roots[root]));
                while (entries.executeStep()) {
                    if (entries.getColumn(0).getString() == "text") {
                        keys.try_emplace(entries.getColumn(1).getString(), entries.getColumn(2).getInt64());
                    }
                }
            } catch (const SQLite::Exception&) {
                // A page that cannot be read whole tells nothing for certain.
                keys.clear();
            }
        }
    }
    return read;
}

std::vector<SalvagePages::LooseRow> SalvagePages::ReadRoots(const std::vector<std::size_t>& roots,
                                                            std::set<std::size_t>* broken) {
    std::vector<LooseRow> rows;
    std::vector<Listed> entries;
    for (const std::size_t root : roots) {
        const std::string name = fmt::format("page{}", root);
        entries.push_back({"table", name, name, root, fmt::format("CREATE TABLE {}(key, value)", name)});
    }
    bytes.replace(0, pageSize, FirstPageListing(entries));
    const std::unique_ptr<SQLite::Database> pages = OpenBytes();
    for (const std::size_t root : roots) {
        // Read on past a damaged row, as a table is.
        // The copies of a page that hold one cell each, and the readings of the page that the file ends in, fail as
        // a matter of course.
        TreeRead read = ReadTree(*pages, fmt::format("page{}", root), broken != nullptr);
        if (!read.clean && broken) {
            broken->insert(root);
        }
        for (auto& [key, row] : read.rows) {
            rows.push_back({key, row.rowid, std::move(row.value), root});
        }
    }
    return rows;
}

std::vector<SalvagePages::LooseRow> SalvagePages::ReadBatches(const std::vector<std::size_t>& roots,
                                                              std::set<std::size_t>* broken) {
    std::vector<LooseRow> rows;
    const std::size_t perListing = std::max<std::size_t>(1, pageSize / kListedBytes);
    for (std::size_t first = 0; first < roots.size() && checksLeft > 0; first += perListing) {
        const std::vector<std::size_t> listed(roots.begin() + first,
                                              roots.begin() + std::min(roots.size(), first + perListing));
        std::ranges::move(ReadRoots(listed, broken), std::back_inserter(rows));
    }
    return rows;
}

std::vector<SalvagePages::LooseRow> SalvagePages::CellRows(std::size_t page) {
    constexpr std::size_t kPointerBytes = 2;
    const std::size_t at = (page - 1) * pageSize;
    const std::string original = bytes.substr(at, pageSize);
    const std::size_t cells =
        std::min(ReadBigEndian(original, kCellCountAt, 2), (pageSize - kCellPointersAt) / kPointerBytes);
    // A cell lies past the pointers up to its own and within its page, and two pointers to one cell give one row; a
    // count that was hit has the bytes after the pointers read as more of them.
    std::vector<std::size_t> pointers;
    std::set<std::size_t> seen;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const std::size_t pointer = ReadBigEndian(original, kCellPointersAt + cell * kPointerBytes, kPointerBytes);
        if (pointer >= kCellPointersAt + (cell + 1) * kPointerBytes && pointer < pageSize &&
            seen.insert(pointer).second) {
            pointers.push_back(pointer);
        }
    }
    // The copies go past the end of the pages while they are read, a listing's worth at a time, so that a page of
    // any size takes a few of its own size in memory.
    const std::size_t end = bytes.size();
    const std::size_t perListing = std::max<std::size_t>(1, pageSize / kListedBytes);
    std::vector<LooseRow> rows;
    for (std::size_t first = 0; first < pointers.size() && checksLeft > 0; first += perListing) {
        std::vector<std::size_t> copies;
        for (std::size_t cell = first; cell < std::min(pointers.size(), first + perListing); ++cell) {
            std::string alone = original;
            alone.replace(kFirstFreeBlockAt, 2, 2, '\0');
            alone.replace(kCellCountAt, 2, std::string{'\0', '\1'});
            alone[kCellPointersAt] = static_cast<char>(pointers[cell] >> 8);
            alone[kCellPointersAt + 1] = static_cast<char>(pointers[cell] & 0xff);
            alone[kFragmentedAt] = '\0';
            bytes += alone;
            copies.push_back(bytes.size() / pageSize);
        }
        std::ranges::move(ReadRoots(copies, nullptr), std::back_inserter(rows));
        bytes.resize(end);
    }
    for (LooseRow& row : rows) {
        row.page = page;
    }
    return rows;
}

std::vector<SalvagePages::LooseRow> SalvagePages::LooseRows() {
    database.reset();
    if (bytes.empty()) {
        return {};
    }
    checksLeft += std::exchange(checksForLoosePages, 0);
    std::vector<std::size_t> roots;
    // The first page holds the list of tables, and is replaced below.
    for (std::size_t page = 2; page <= bytes.size() / pageSize; ++page) {
        if (bytes[(page - 1) * pageSize] == kTableRowsPage && !freePages.contains(page)) {
            roots.push_back(page);
        }
    }
    std::set<std::size_t> broken;
    std::vector<LooseRow> rows = ReadBatches(roots, &broken);
    // A page with a cell that cannot be read gives the others still, and rows that its whole reading gave as well.
    for (const std::size_t page : broken) {
        std::ranges::move(CellRows(page), std::back_inserter(rows));
    }
    std::ranges::move(TailRows(), std::back_inserter(rows));
    return rows;
}

// The rows of the page that the file ends in, those only that are all within its bytes: the page is read with the
// bytes that it lacks set twice over to two values, and a row that the two readings give alike lies in what is left.
std::vector<SalvagePages::LooseRow> SalvagePages::TailRows() {
    if (tail.empty() || tail.front() != kTableRowsPage) {
        return {};
    }
    const std::size_t at = (tailPage - 1) * pageSize;
    std::vector<std::vector<LooseRow>> readings;
    for (const char filler : {'\0', '\1'}) {
        std::string padded = tail;
        padded.resize(pageSize, filler);
        bytes.replace(at, pageSize, padded);
        readings.push_back(ReadRoots({tailPage}));
    }
    bytes.replace(at, pageSize, pageSize, kNoPage);
    std::vector<LooseRow> alike;
    for (const LooseRow& row : readings[0]) {
        const auto same = [&](const LooseRow& other) {
            return other.key == row.key && other.rowid == row.rowid && other.value == row.value;
        };
        if (std::ranges::any_of(readings[1], same)) {
            alike.push_back(row);
        }
    }
    return alike;
}

} // namespace palq
