#include "engine/storage/StorageSalvage.hpp"

#include <algorithm>
#include <optional>
#include <set>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/storage/SalvagePages.hpp"

namespace palq {
namespace {

using TreeRead = SalvagePages::TreeRead;

/// The keys of a table's index, each with its row's id.
struct IndexRead {
    std::map<std::string, std::int64_t, std::less<>> entries;
    bool full = true;
};

/// The pages that a table's B-tree still leads to, its first among them.
std::set<std::size_t> PagesOf(SQLite::Database& database, std::string_view table) {
    std::set<std::size_t> pages;
    try {
        SQLite::Statement root(database, "SELECT rootpage FROM sqlite_schema WHERE type = 'table' AND name = ?");
        root.bind(1, std::string(table));
        while (root.executeStep()) {
            pages.insert(root.getColumn(0).getInt64());
        }
        // A tree leads to each page once, or else it loops: it is walked no further than the file has pages.
        SQLite::Statement walk(
            database, "SELECT pageno FROM dbstat WHERE name = ? LIMIT (SELECT page_count FROM pragma_page_count)");
        walk.bind(1, std::string(table));
        while (walk.executeStep()) {
            pages.insert(walk.getColumn(0).getInt64());
        }
    } catch (const SQLite::Exception&) {
        // As far as the tree goes.
    }
    return pages;
}

bool Lists(const IndexRead& index, std::string_view key, std::int64_t rowid) {
    const auto listed = index.entries.find(key);
    return listed != index.entries.end() && listed->second == rowid;
}

bool HasTable(SQLite::Database& database, std::string_view table) {
    SQLite::Statement query(database, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?");
    query.bind(1, std::string(table));
    return query.executeStep() && query.getColumn(0).getInt() > 0;
}

/// The index's entries from each end up to its first damaged page.
IndexRead ReadIndex(SQLite::Database& database, std::string_view table) {
    IndexRead read;
    for (const char* order : {"ASC", "DESC"}) {
        try {
            SQLite::Statement entries(
                database, fmt::format("SELECT typeof(key), key, rowid FROM {0} INDEXED BY sqlite_autoindex_{0}_1 "
                                      "ORDER BY key {1}",
                                      table, order));
            std::optional<std::string> last;
            while (entries.executeStep()) {
                if (entries.getColumn(0).getString() != "text") {
                    read.full = false;
                    continue;
                }
                std::string key = entries.getColumn(1).getString();
                // Keys come in their order: one out of it is where a hostile index leads back, and it is read no
                // further that way.
                if (last && (order == std::string_view("ASC") ? key <= *last : key >= *last)) {
                    read.full = false;
                    break;
                }
                last = key;
                read.entries.try_emplace(std::move(key), entries.getColumn(2).getInt64());
            }
            if (read.full) {
                return read;
            }
        } catch (const SQLite::Exception&) {
            read.full = false;
        }
    }
    return read;
}

bool HoldsRow(const TreeRead& table, const SalvagePages::LooseRow& row) {
    const auto found = table.rows.find(row.key);
    return found != table.rows.end() && found->second.rowid == row.rowid;
}

/// Gives each row of a page that no tree leads to the table whose B-tree or index leads to it, or else the one table
/// that lost rows and has no whole index. A row that could be either's is left out, and counts as lost to both.
void PlaceLooseRows(const std::vector<SalvagePages::LooseRow>& loose, std::vector<TreeRead>& trees,
                    const std::vector<IndexRead>& indexes, const std::vector<std::set<std::size_t>>& pages,
                    const StorageSalvage::KeyForm& form) {
    std::vector<std::size_t> damaged;
    for (std::size_t table = 0; table < trees.size(); ++table) {
        if (!trees[table].clean) {
            damaged.push_back(table);
        }
    }
    const auto ownerOf = [&](const SalvagePages::LooseRow& row) -> std::optional<std::size_t> {
        // An index that lists the row, where its key has the form of that table's, outweighs a tree that led to its
        // page: the page may be another table's that took the place of one of this tree's.
        for (std::size_t table = 0; table < trees.size(); ++table) {
            if (Lists(indexes[table], row.key, row.rowid) && form(table, row.key)) {
                return table;
            }
        }
        // A page that a tree leads to holds its rows, but for bytes that only look like rows, which an index read
        // whole would list.
        for (std::size_t table = 0; table < trees.size(); ++table) {
            if (pages[table].contains(row.page) && !indexes[table].full) {
                return table;
            }
        }
        for (std::size_t table = 0; table < trees.size(); ++table) {
            if (Lists(indexes[table], row.key, row.rowid)) {
                return table;
            }
        }
        // An index read whole lists every row of its table, and a row that it does not list is another's.
        return damaged.size() == 1 && !indexes[damaged.front()].full ? std::optional(damaged.front()) : std::nullopt;
    };
    for (const SalvagePages::LooseRow& row : loose) {
        if (std::ranges::any_of(trees, [&](const TreeRead& tree) { return HoldsRow(tree, row); })) {
            continue;
        }
        if (const std::optional<std::size_t> owner = ownerOf(row)) {
            // A row of a page that the tree leads to, which it could not read past a fault, is still the tree's own.
            trees[*owner].rows.try_emplace(row.key, row.rowid, row.value, pages[*owner].contains(row.page));
        }
    }
}

/// Gives to another table each row that a tree led to where the table's own index, read whole, does not list it and
/// the other's does, as when the first pages of two tables changed places, and its key has the form of the other's:
/// when it was the first pages of their indexes that changed places, the trees are right.
void PlaceByIndex(std::vector<TreeRead>& trees, const std::vector<IndexRead>& indexes,
                  const StorageSalvage::KeyForm& form) {
    for (std::size_t table = 0; table < trees.size(); ++table) {
        if (!indexes[table].full) {
            continue;
        }
        for (auto row = trees[table].rows.begin(); row != trees[table].rows.end();) {
            std::optional<std::size_t> owner;
            for (std::size_t other = 0; other < trees.size() && !owner; ++other) {
                if (other != table && Lists(indexes[other], row->first, row->second.rowid)) {
                    owner = other;
                }
            }
            if (!owner || Lists(indexes[table], row->first, row->second.rowid) || form(table, row->first) ||
                !form(*owner, row->first)) {
                ++row;
                continue;
            }
            trees[table].clean = false;
            trees[*owner].rows.insert_or_assign(row->first, std::move(row->second));
            row = trees[table].rows.erase(row);
        }
    }
}

/// Whether the index's entry names a row that the table holds under another key, and of the two copies of that key
/// it is the index's that was hit: the index's is no key of the table, and the table's is one that the index does not
/// list. Where both could be the table's keys, the bytes do not tell which copy is the true one.
bool IsIndexCopyHit(const TreeRead& tree, const IndexRead& index, std::string_view listed, std::int64_t rowid,
                    const std::function<bool(std::string_view)>& isKey) {
    const auto held = std::ranges::find_if(tree.rows, [&](const auto& row) { return row.second.rowid == rowid; });
    return held != tree.rows.end() && !index.entries.contains(held->first) && isKey(held->first) && !isKey(listed);
}

/// Whether the rows are all that the table held: its index, read whole, lists none that they lack, for an index is made
/// from its table, and one that lists fewer rows, or other ids for them, or keys that are none of the table's, is the
/// damaged one; where the first pages of the indexes changed places, another's index lists them and no more; or,
/// where no index can be read whole, its tree had no fault, or the pages of an index that list any of its rows
/// together list them and no more.
StorageSalvage::Table Conclude(TreeRead tree, std::size_t number, const std::vector<IndexRead>& indexes,
                               const std::vector<std::map<std::string, std::int64_t, std::less<>>>& indexPages,
                               const StorageSalvage::KeyForm& form) {
    const auto agrees = [&](const IndexRead& index) {
        return index.full && index.entries.size() == tree.rows.size() &&
               std::ranges::all_of(index.entries,
                                   [&](const auto& entry) { return HoldsRow(tree, {entry.first, entry.second, {}}); });
    };
    const auto isKey = [&](std::string_view key) { return form(number, key); };
    const IndexRead& own = indexes[number];
    StorageSalvage::Table table;
    for (const auto& [key, rowid] : own.entries) {
        // Where only the id differs, the key and its value are the table's own.
        if (!tree.rows.contains(key) && !IsIndexCopyHit(tree, own, key, rowid, isKey)) {
            table.lostKeys.push_back(key);
        }
    }
    if (std::ranges::any_of(indexes, agrees)) {
        table.whole = true;
    } else if (own.full) {
        table.whole = table.lostKeys.empty();
        // A row that the index, read whole, does not list may lie on an old copy of a page that the tree leads to, as
        // a write that the disk lost leaves it.
        for (auto& [key, row] : tree.rows) {
            row.reached = row.reached && Lists(own, key, row.rowid);
        }
    } else {
        IndexRead pages;
        for (const auto& page : indexPages) {
            if (std::ranges::any_of(
                    page, [&](const auto& entry) { return HoldsRow(tree, {entry.first, entry.second, {}}); })) {
                pages.entries.insert(page.begin(), page.end());
            }
        }
        pages.full = true;
        table.whole = (tree.clean && table.lostKeys.empty()) || (!pages.entries.empty() && agrees(pages));
    }
    if (table.whole) {
        table.lostKeys.clear();
    }
    table.rows = std::move(tree.rows);
    return table;
}

} // namespace

std::vector<StorageSalvage::Table> StorageSalvage::Read(const std::filesystem::path& path,
                                                        std::span<const std::string_view> names, const KeyForm& form) {
    SalvagePages copy(path);
    std::vector<TreeRead> trees(names.size(), TreeRead{.clean = false});
    std::vector<IndexRead> indexes(names.size(), IndexRead{.full = false});
    std::vector<std::set<std::size_t>> pages(names.size());
    try {
        copy.ListMissingTables(names);
        // Each reading has a database of its own, so that one which a hostile tree stops leaves the others theirs. A
        // table that is not listed even so is one of which nothing is known.
        for (std::size_t table = 0; table < names.size(); ++table) {
            if (HasTable(copy.Open(), names[table])) {
                trees[table] = SalvagePages::ReadTree(copy.Open(), names[table]);
                indexes[table] = ReadIndex(copy.Open(), names[table]);
                pages[table] = PagesOf(copy.Open(), names[table]);
            }
        }
    } catch (const SQLite::Exception& error) {
        Log::Warning("The damaged database has no readable list of its tables: {}", error.what());
    }
    // A value that cannot be read whole is dropped, wherever its row is read.
    const auto broken = copy.BrokenValues();
    std::set<SalvagePages::Cell> brokenCells;
    for (std::size_t table = 0; table < names.size(); ++table) {
        const auto found = broken.find(names[table]);
        if (found == broken.end()) {
            continue;
        }
        brokenCells.insert(found->second.begin(), found->second.end());
        std::erase_if(trees[table].rows, [&](const auto& row) {
            return std::ranges::any_of(found->second,
                                       [&](const SalvagePages::Cell& cell) { return cell.second == row.second.rowid; });
        });
        trees[table].clean = false;
    }
    PlaceByIndex(trees, indexes, form);
    // Pages that no tree leads to may hold rows even where every tree read without a fault.
    std::vector<SalvagePages::LooseRow> loose = copy.LooseRows();
    std::erase_if(loose,
                  [&](const SalvagePages::LooseRow& row) { return brokenCells.contains({row.page, row.rowid}); });
    PlaceLooseRows(loose, trees, indexes, pages, form);

    // Only where no index could be read whole, the pages of the indexes, wherever they lie.
    std::vector<std::map<std::string, std::int64_t, std::less<>>> indexPages;
    if (!std::ranges::all_of(indexes, &IndexRead::full)) {
        indexPages = copy.IndexPages();
    }
    std::vector<Table> tables;
    for (std::size_t table = 0; table < names.size(); ++table) {
        tables.push_back(Conclude(std::move(trees[table]), table, indexes, indexPages, form));
    }
    return tables;
}

} // namespace palq
