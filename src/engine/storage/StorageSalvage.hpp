#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace palq {

/// Reads what a damaged database still holds, from a copy in memory, so that the damaged file is never written. Each
/// table of keys and values is read through its B-tree past any broken page, and then from the pages of rows that
/// no tree reaches; its index of keys tells where a row belongs and what could not be found.
class StorageSalvage {
public:
    /// The columns of each table of keys and values, as the game makes them.
    static constexpr std::string_view kColumns = "(key TEXT PRIMARY KEY, value BLOB)";

    struct Row {
        std::int64_t rowid = 0;
        std::string value;
        /// The table's B-tree leads to the row, and its index, where it reads whole, lists it: the row lies neither
        /// on a page that no tree leads to nor on an old copy of one that a tree does.
        bool reached = true;
    };

    struct Table {
        std::map<std::string, Row, std::less<>> rows;
        /// Every row that the table held is among `rows`.
        bool whole = false;
        /// The keys that its index still lists and no page still holds.
        std::vector<std::string> lostKeys;
    };

    /// Whether a key has the form of the keys of the table of that number. Where a tree and an index disagree on the
    /// table of a row, its key decides; and where they disagree on the key of a row, a copy that has not the form is
    /// the one that the damage hit.
    using KeyForm = std::function<bool(std::size_t table, std::string_view key)>;

    /// The tables of these names, in their order, read from the database at `path` and its journal.
    static std::vector<Table> Read(const std::filesystem::path& path, std::span<const std::string_view> names,
                                   const KeyForm& form);
};

} // namespace palq
