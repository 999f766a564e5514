// Damages a save in each of the ways that a disk, a crash or a stray file can, and starts with it: every row that an
// intact page holds is kept, none is made up, the notice tells the truth, the damaged files are set aside as they were
// found, and no purchase is paid twice.

#include <functional>

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/storage/Files.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/storage/Storage.hpp"
#include "support/DatabasePages.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"

namespace palq {
namespace {

using testing::HasSubstr;

constexpr std::size_t kPageBytes = 4096;
constexpr int kLevels = 300;
constexpr std::string_view kPending = "store/pending/late";
constexpr std::string_view kCloud = "saved-games/bytes/cloud";

using Rows = std::map<std::string, std::string>;

struct Save {
    Rows preferences;
    Rows services;
    bool operator==(const Save&) const = default;
};

/// Where each row of a table lies: its page of rows and the pages that hold the rest of its value.
using RowPages = std::map<std::string, std::set<std::size_t>>;

std::uint32_t ReadNumber(const std::string& bytes, std::size_t at, int width = 4) {
    std::uint32_t value = 0;
    for (int index = 0; index < width; ++index) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + index));
    }
    return value;
}

void WriteNumber(std::string& bytes, std::size_t at, std::uint32_t value, int width = 4) {
    for (int index = 0; index < width; ++index) {
        bytes.at(at + index) = static_cast<char>(value >> (8 * (width - 1 - index)) & 0xff);
    }
}

void PutPage(std::string& file, std::size_t page, std::string_view bytes) {
    file.replace((page - 1) * kPageBytes, kPageBytes, bytes);
}

void SwapPages(std::string& file, std::size_t first, std::size_t second) {
    const std::string a = file.substr((first - 1) * kPageBytes, kPageBytes);
    PutPage(file, first, file.substr((second - 1) * kPageBytes, kPageBytes));
    PutPage(file, second, a);
}

/// What the database file says of itself, read by the database: each table's first page, and where each row lies.
struct Layout {
    std::map<std::string, std::size_t> roots;
    std::map<std::string, RowPages> rows;
    /// Each page of rows, in the order of its table, with the keys of its cells in their order.
    std::map<std::string, std::vector<std::pair<std::size_t, std::vector<std::string>>>> leaves;
    std::map<std::string, std::vector<std::size_t>> overflow;

    explicit Layout(const std::filesystem::path& file) {
        const SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
        SQLite::Statement listed(database, "SELECT name, rootpage FROM sqlite_schema");
        while (listed.executeStep()) {
            roots[listed.getColumn(0).getString()] = listed.getColumn(1).getInt64();
        }
        for (const char* table : {"preferences", "services"}) {
            std::vector<std::string> keys;
            SQLite::Statement ordered(database, fmt::format("SELECT key FROM {} ORDER BY rowid", table));
            while (ordered.executeStep()) {
                keys.push_back(ordered.getColumn(0).getString());
            }
            std::map<std::string, std::string> cellOfPath;
            std::size_t next = 0;
            SQLite::Statement pages(database,
                                    "SELECT path, pageno, pagetype, ncell FROM dbstat WHERE name = ? "
                                    "ORDER BY path");
            pages.bind(1, table);
            std::map<std::string, std::vector<std::string>> keysOfLeaf;
            while (pages.executeStep()) {
                const std::string path = pages.getColumn(0).getString();
                const auto page = static_cast<std::size_t>(pages.getColumn(1).getInt64());
                const std::string type = pages.getColumn(2).getString();
                if (type == "leaf") {
                    auto& leaf = leaves[table].emplace_back(page, std::vector<std::string>{});
                    for (int cell = 0; cell < pages.getColumn(3).getInt(); ++cell, ++next) {
                        rows[table][keys.at(next)].insert(page);
                        leaf.second.push_back(keys.at(next));
                        cellOfPath[fmt::format("{}{:03x}", path, cell)] = keys.at(next);
                    }
                } else if (type == "overflow") {
                    // The path of the page of rows, its cell, and the place of this page in the value's chain.
                    const std::string& key = cellOfPath.at(path.substr(0, path.find('+')));
                    rows[table][key].insert(page);
                    overflow[key].push_back(page);
                }
            }
        }
    }
};

/// The pages whose bytes are no longer as they were, and rows that the damage takes besides.
struct Spoiled {
    std::set<std::size_t> pages;
    std::set<std::string> rows;
};

struct Damage {
    const char* name;
    /// Spoils the file in place, and may put files beside it.
    std::function<Spoiled(std::string& file, const std::filesystem::path& folder)> spoil;
    /// A notice that the start must give, besides the truth.
    const char* told = "";
    /// The bytes do not tell whether the damage took a row, so the start takes it that one was lost.
    bool undecided = false;
};

class SalvageCampaignTest : protected TempFolder, public EngineTest {
protected:
    SalvageCampaignTest() {
        Restart({.dataDir = Saved()});
        for (int level = 1; level <= kLevels; ++level) {
            Preferences::SetString(fmt::format("Level_{}", level), fmt::format("{:040}", level));
        }
        Preferences::SetInt("gold", 5750);
        // Rows that are gone leave free pages behind.
        for (int old = 1; old <= kLevels / 2; ++old) {
            Preferences::SetString(fmt::format("Old_{}", old), std::string(40, 'o'));
        }
        ServiceValues().Set("store/owned/first", "adfree");
        // A value that takes two pages besides its own.
        ServiceValues().Set(kCloud, std::string(9000, 'c'));
        ServiceValues().Set(kPending, "coins");
        Step();
        Restart({.dataDir = Saved()});
        // The page of purchases as it was while one was on its way, before it was paid and acknowledged.
        const std::string before = Files::Read(Saved() / "palq.db");
        servicesPageBefore =
            before.substr((Layout(Saved() / "palq.db").roots.at("services") - 1) * kPageBytes, kPageBytes);
        ServiceValues().Remove(kPending);
        for (int old = 1; old <= kLevels / 2; ++old) {
            Preferences::DeleteKey(fmt::format("Old_{}", old));
        }
        Step();
        original = Kept();
        engine.reset();
        save = Files::Read(Saved() / "palq.db");
    }

    std::filesystem::path Saved() const { return Path() / "saved"; }
    static StorageSection& ServiceValues() { return Storage::Current().ServiceValues; }

    static Save Kept() {
        Save kept;
        kept.preferences = Copy(Storage::Current().PreferenceValues);
        kept.services = Copy(ServiceValues());
        // The storage's own records, which are none of the player's.
        kept.services.erase(std::string(Storage::kPreferencesDamagedKey));
        std::erase_if(kept.services, [](const auto& row) { return row.first.starts_with(Storage::kNoticePrefix); });
        return kept;
    }

    static Rows Copy(const StorageSection& section) {
        Rows rows;
        for (const std::string& key : section.Keys()) {
            rows[key] = section.Get(key).value();
        }
        return rows;
    }

    /// Starts with the damaged copy, and checks what it kept against what its intact pages hold.
    void Check(const Damage& damage, int number) {
        SCOPED_TRACE(damage.name);
        const std::filesystem::path folder = Path() / fmt::format("copy-{}", number);
        std::filesystem::create_directories(folder);
        const Layout layout(Saved() / "palq.db");
        std::string file = save;
        const Spoiled spoiled = damage.spoil(file, folder);
        Files::Replace(folder / "palq.db", file);
        std::map<std::string, std::string> beside;
        for (const char* suffix : {"-wal", "-journal"}) {
            if (std::filesystem::exists(folder / fmt::format("palq.db{}", suffix))) {
                beside[suffix] = Files::Read(folder / fmt::format("palq.db{}", suffix));
            }
        }

        Restart({.dataDir = folder});
        const Save kept = Kept();
        const std::string notice = Storage::Current().TakeNotice().value_or("no notice");
        EXPECT_THAT(notice, HasSubstr(damage.told));
        const std::filesystem::path setAside = folder / "palq-damaged-1.db";
        ASSERT_TRUE(std::filesystem::exists(setAside)) << notice;
        EXPECT_EQ(Files::Read(setAside), file);
        for (const auto& [suffix, bytes] : beside) {
            EXPECT_EQ(Files::Read(setAside.string() + suffix), bytes) << suffix;
        }

        for (const auto& [table, keptRows, originalRows] :
             {std::tuple{"preferences", &kept.preferences, &original.preferences},
              std::tuple{"services", &kept.services, &original.services}}) {
            for (const auto& [key, pages] : layout.rows.at(table)) {
                const bool intact = !spoiled.rows.contains(key) && std::ranges::none_of(pages, [&](std::size_t page) {
                    return spoiled.pages.contains(page);
                });
                if (intact) {
                    EXPECT_TRUE(keptRows->contains(key) && keptRows->at(key) == originalRows->at(key))
                        << "lost " << key;
                }
            }
            for (const auto& [key, value] : *keptRows) {
                EXPECT_TRUE(originalRows->contains(key) && originalRows->at(key) == value) << "made up " << key;
            }
        }

        const bool lostSome = kept != original;
        if (notice.find("all of it could be read") != std::string::npos) {
            EXPECT_FALSE(lostSome) << notice;
        } else if (notice.find("starts a new one") != std::string::npos) {
            EXPECT_EQ(kept, Save{}) << notice;
        } else {
            for (const auto& [part, keptRows, originalRows] :
                 {std::tuple{"your progress and settings", &kept.preferences, &original.preferences},
                  std::tuple{"the records of your purchases and cloud saves", &kept.services, &original.services}}) {
                if (*keptRows != *originalRows) {
                    EXPECT_THAT(notice, HasSubstr((keptRows->empty() ? "" : "some of ") + std::string(part)));
                }
            }
        }
        // Where something was lost, what the store still owns is granted once more.
        EXPECT_EQ(ServiceValues().Has(Storage::kPreferencesDamagedKey),
                  (lostSome || damage.undecided) && !kept.services.empty())
            << notice;
        engine.reset();
    }

    Save original;
    std::string save;
    std::string servicesPageBefore;
};

TEST_F(SalvageCampaignTest, EachKindOfDamageKeepsWhatIntactPagesHold) {
    const Layout layout(Saved() / "palq.db");
    const std::size_t preferences = layout.roots.at("preferences");
    const std::size_t services = layout.roots.at("services");
    const auto& leaves = layout.leaves.at("preferences");
    ASSERT_GE(leaves.size(), 3U);
    const std::size_t leaf = leaves.at(1).first;
    const std::size_t pages = save.size() / kPageBytes;
    // The first page on the list of free pages, which is not its first page of the list.
    constexpr std::size_t kFirstFreeAt = 32;
    constexpr std::size_t kFirstOnTrunkAt = 8;
    const std::size_t trunk = ReadNumber(save, kFirstFreeAt);
    ASSERT_NE(trunk, 0U) << "The save has no free pages";
    const std::size_t freeLeaf = ReadNumber(save, (trunk - 1) * kPageBytes + kFirstOnTrunkAt);
    ASSERT_NE(freeLeaf, 0U);
    constexpr std::size_t kTreeHeaderAt = 100;
    constexpr std::size_t kCellCountAt = 3;
    const auto swap = [](std::size_t first, std::size_t second) {
        return [=](std::string& file, const std::filesystem::path&) {
            SwapPages(file, first, second);
            return Spoiled{};
        };
    };
    const auto listedCells = [&](std::uint32_t cells) {
        return [=](std::string& file, const std::filesystem::path&) {
            WriteNumber(file, kTreeHeaderAt + kCellCountAt, cells, 2);
            return Spoiled{{1}};
        };
    };
    // A key has two copies, in its table's cell and in its index's entry; a byte of either may be hit.
    constexpr std::string_view kDisputed = "Level_150";
    std::size_t inTable = 0;
    std::size_t inIndex = 0;
    for (std::size_t at = save.find(kDisputed); at != std::string::npos; at = save.find(kDisputed, at + 1)) {
        (layout.rows.at("preferences").at(std::string(kDisputed)).contains(at / kPageBytes + 1) ? inTable : inIndex) =
            at;
    }
    ASSERT_NE(inTable, 0U);
    ASSERT_NE(inIndex, 0U);
    const auto setByte = [](std::size_t at, char value) {
        return [=](std::string& file, const std::filesystem::path&) {
            file.at(at) = value;
            return Spoiled{};
        };
    };
    // An entry of the index holds its key and then its row's id, of two bytes here; a cell of the table holds the
    // length of its row, the id, the row's header of three bytes and then the key.
    const std::size_t idInIndex = inIndex + kDisputed.size() + 1;
    constexpr std::size_t kRowHeaderBytes = 3;
    const std::size_t idInTable = inTable - kRowHeaderBytes - 1;
    const Damage damages[] = {
        {"the first pages of the two tables swapped", swap(preferences, services)},
        {"the first page of an index swapped with a page of its table's rows",
         swap(layout.roots.at("sqlite_autoindex_preferences_1"), leaf), "all of it could be read"},
        {"the first pages of their indexes swapped",
         swap(layout.roots.at("sqlite_autoindex_preferences_1"), layout.roots.at("sqlite_autoindex_services_1")),
         "all of it could be read"},
        {"the list of tables cut to its first two", listedCells(2)},
        {"the list of tables emptied", listedCells(0)},
        // The order of the index's keys is kept in each. In the last, both copies are keys that the game could have
        // written, so the bytes do not tell whether the index's copy was hit, or the table's and a row with it.
        {"a key in an entry of an index that has a byte that no key has",
         setByte(inIndex + kDisputed.size() - 1, '\x01'), "all of it could be read"},
        {"the id of a row in an entry of an index", setByte(idInIndex, static_cast<char>(save.at(idInIndex) ^ 1)),
         "all of it could be read"},
        {"the id of a row in its table's cell, out of the order of the ids", setByte(idInTable, '\x7f'),
         "all of it could be read"},
        {"a key in an entry of an index that has a byte that another key could have",
         setByte(inIndex + kDisputed.size() - 1, ' '), "some of your progress", true},
        {"a byte of the list of tables",
         [](std::string& file, const std::filesystem::path&) {
             file[kTreeHeaderAt] = 0x2a;
             return Spoiled{{1}};
         }},
        {"a root swapped with one of its leaves", swap(preferences, leaf)},
        {"a page of rows copied over the first page of the purchases",
         [&](std::string& file, const std::filesystem::path&) {
             PutPage(file, services, save.substr((leaf - 1) * kPageBytes, kPageBytes));
             return Spoiled{{services}};
         }},
        {"a pointer to a cell past the end of its page",
         [&](std::string& file, const std::filesystem::path&) {
             // The one in the middle, which every search of the page meets.
             constexpr std::size_t kPointersAt = 8;
             const std::vector<std::string>& keys = leaves.at(1).second;
             const std::size_t middle = keys.size() / 2;
             WriteNumber(file, (leaf - 1) * kPageBytes + kPointersAt + 2 * middle, kPageBytes - 1, 2);
             return Spoiled{{}, {keys.at(middle)}};
         },
         "some of your progress"},
        {"bytes reserved at the end of each page",
         [](std::string& file, const std::filesystem::path&) {
             constexpr std::size_t kReservedAt = 20;
             file[kReservedAt] = 16;
             return Spoiled{{1}};
         }},
        {"a page size in the header that is another one's",
         [](std::string& file, const std::filesystem::path&) {
             constexpr std::size_t kPageSizeAt = 16;
             file[kPageSizeAt] = 0x20;
             return Spoiled{{1}};
         }},
        {"a chain of overflow pages that leads to a free page",
         [&](std::string& file, const std::filesystem::path&) {
             const std::size_t first = layout.overflow.at(std::string(kCloud)).front();
             WriteNumber(file, (first - 1) * kPageBytes, static_cast<std::uint32_t>(freeLeaf));
             return Spoiled{{first}};
         },
         "some of the records of your purchases"},
        {"a page of a value on the list of free pages",
         [&](std::string& file, const std::filesystem::path&) {
             const std::size_t value = layout.overflow.at(std::string(kCloud)).back();
             WriteNumber(file, (trunk - 1) * kPageBytes + kFirstOnTrunkAt, static_cast<std::uint32_t>(value));
             return Spoiled{{trunk}};
         }},
        {"a chain of overflow pages that ends before its value does",
         [&](std::string& file, const std::filesystem::path&) {
             const std::size_t first = layout.overflow.at(std::string(kCloud)).front();
             WriteNumber(file, (first - 1) * kPageBytes, 0);
             return Spoiled{{first}};
         },
         "some of the records of your purchases"},
        {"an old page of the purchases in place of the one that the tree leads to",
         [&](std::string& file, const std::filesystem::path&) {
             PutPage(file, services, servicesPageBefore);
             return Spoiled{{services}};
         },
         "some of the records of your purchases", true},
        {"every page of rows claiming as many cells as its pointers can be",
         [&](std::string& file, const std::filesystem::path&) {
             for (const auto& table : layout.leaves) {
                 for (const auto& [page, keys] : table.second) {
                     WriteNumber(file, (page - 1) * kPageBytes + kCellCountAt, 0xffff, 2);
                 }
             }
             return Spoiled{};
         }},
        {"an empty file",
         [&](std::string& file, const std::filesystem::path&) {
             file.clear();
             std::set<std::size_t> all;
             for (std::size_t page = 1; page <= pages; ++page) {
                 all.insert(page);
             }
             return Spoiled{all};
         },
         "starts a new one"},
        {"a journal of another save",
         [&](std::string&, const std::filesystem::path& folder) {
             // Another save of the same shape under other keys, whose last transaction a crash left in its journal:
             // one page of rows, which fits this save's tree and not its index.
             const std::filesystem::path other = folder / "other" / "palq.db";
             Files::Replace(other, save);
             SQLite::Database database(other.string(), SQLite::OPEN_READWRITE);
             database.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
             database.exec("UPDATE preferences SET key = 'Other_' || substr(key, 7) WHERE key LIKE 'Level_%'");
             database.exec("PRAGMA wal_checkpoint(TRUNCATE)");
             database.exec("UPDATE preferences SET value = replace(value, '0', '1') WHERE key = 'Other_100'");
             std::filesystem::copy_file(other.string() + "-wal", folder / "palq.db-wal");
             return Spoiled{};
         }},
        {"a journal of the old kind beside a damaged file",
         [&](std::string& file, const std::filesystem::path& folder) {
             SwapPages(file, preferences, services);
             Files::Replace(folder / "palq.db-journal", save.substr(0, kPageBytes));
             return Spoiled{};
         }},
        {"an old page of the purchases on a free page",
         [&](std::string& file, const std::filesystem::path&) {
             PutPage(file, freeLeaf, servicesPageBefore);
             file[kTreeHeaderAt] = 0x2a;
             return Spoiled{{1}};
         }},
        {"an old page of the purchases that no tree leads to, and a header that claims many more pages",
         [&](std::string& file, const std::filesystem::path&) {
             constexpr std::uint32_t kClaimedMore = 100'000;
             constexpr std::size_t kPageCountAt = 28;
             file += servicesPageBefore;
             WriteNumber(file, kPageCountAt, static_cast<std::uint32_t>(pages + 1 + kClaimedMore));
             Spoil(file, (leaves.front().first - 1) * kPageBytes);
             return Spoiled{{1, leaves.front().first}};
         }},
    };
    int number = 0;
    for (const Damage& damage : damages) {
        Check(damage, ++number);
    }
}

} // namespace
} // namespace palq
