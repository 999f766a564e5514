#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StorageSalvage.hpp"

namespace SQLite {
class Database;
}

namespace palq {

/// A damaged database's pages, copied into memory with its journal folded in. A file cut short is read as far as it
/// goes: as its whole pages, and the rows of its last page that lie wholly within what is left of it. All readings of
/// the copy share one budget of the database's steps, counted from the bytes that the files really hold.
class SalvagePages {
public:
    /// A row of a table's page, which does not say to which table it belongs.
    struct LooseRow {
        std::string key;
        std::int64_t rowid = 0;
        std::string value;
        std::size_t page = 0;
    };

    /// The rows that a table's B-tree still leads to, and whether it led to all without a fault.
    struct TreeRead {
        std::map<std::string, StorageSalvage::Row, std::less<>> rows;
        bool clean = true;
    };

    explicit SalvagePages(const std::filesystem::path& damaged);
    ~SalvagePages();

    /// The copy as a database, to be read only, anew at each call, which ends what the last one gave. Throws when even
    /// its first page is not one.
    SQLite::Database& Open();
    /// Where the list of tables lacks one of these, or cannot be read, has the copy list each at the pages that a new
    /// file gives it, its table and then its index in the order of the names, when those pages are of the kind.
    void ListMissingTables(std::span<const std::string_view> names);
    /// A row's place: the page of rows that holds it, and its id.
    using Cell = std::pair<std::size_t, std::int64_t>;
    /// By table, the rows whose values run on over pages that cannot be theirs: a page that is free, or that another
    /// chain or tree leads to as well, or one that names a next page that no file of the game can have. The rest of
    /// the value would be read from bytes that are not its own.
    std::map<std::string, std::set<Cell>, std::less<>> BrokenValues();
    /// The entries of each page of an index's keys, each read as the first page of an index, so that an inner page
    /// gives the keys that it holds itself and those of the pages that it leads to: the keys, each with its row's id.
    /// This ends what Open gave.
    std::vector<std::map<std::string, std::int64_t, std::less<>>> IndexPages();
    /// Every row of every page that holds a table's rows, whether or not a B-tree still leads to it, but for the pages
    /// that the file had freed. The database reads each page itself, as the root of a table of its own that a new
    /// first page lists, and where a page does not read whole, each of its cells alone; so this ends what Open gave.
    std::vector<LooseRow> LooseRows();

    /// Every row that the table's B-tree leads to, in the order of their ids, read on past each damaged page.
    static TreeRead ReadTree(SQLite::Database& database, std::string_view table, bool logFaults = true);

private:
    /// An entry of the list of tables.
    struct Listed {
        std::string type;
        std::string name;
        std::string table;
        std::size_t root = 0;
        std::string statement;
    };

    /// Gives the header the values that every file of the game has, and has it count the whole pages.
    void MendHeader();
    void FoldJournal(const std::filesystem::path& journal);
    /// The pages of the file's list of free pages, or none when the list does not hold together.
    std::set<std::size_t> FreePages() const;
    /// The rows of these pages, each read as the root of a table, and the pages that did not read whole.
    std::vector<LooseRow> ReadRoots(const std::vector<std::size_t>& roots, std::set<std::size_t>* broken = nullptr);
    std::vector<LooseRow> ReadBatches(const std::vector<std::size_t>& roots, std::set<std::size_t>* broken);
    /// The rows of the page's cells, each read alone on a copy of the page that points to it only.
    std::vector<LooseRow> CellRows(std::size_t page);
    std::vector<LooseRow> TailRows();
    std::unique_ptr<SQLite::Database> OpenBytes();
    std::string FirstPageListing(const std::vector<Listed>& entries) const;

    /// The pages, where the file lacks one a page that is none.
    std::string bytes;
    /// What is left of a page that the file was cut in, and the number of that page.
    std::string tail;
    std::size_t tailPage = 0;
    std::size_t pageSize = 0;
    /// How often the database may still step through the copy before it stops, for all that read it; and the part of
    /// the budget that is kept for the pages that no tree leads to.
    std::uint64_t checksLeft = 0;
    std::uint64_t checksForLoosePages = 0;
    std::set<std::size_t> freePages;
    std::unique_ptr<SQLite::Database> database;
};

} // namespace palq
