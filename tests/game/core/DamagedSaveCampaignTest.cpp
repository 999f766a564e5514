// Damages copies of a real saved game at random, as a disk or a crash might, and starts each: what is kept is at
// least what the database itself reads of the copy, none of it is made up, and the notice tells the truth.

#include <random>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "engine/Engine.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Storage.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "playtest/Script.hpp"
#include "playtest/TestApp.hpp"
#include "support/TempFolder.hpp"

namespace palq {
namespace {

using Rows = std::map<std::string, std::string>;

struct Save {
    Rows preferences;
    Rows services;
};

// What a start keeps in memory is what it wrote to the new file, which the storage tests show.
Save Kept() {
    Save kept;
    for (const auto& [rows, section] : {std::pair{&kept.preferences, &Storage::Current().PreferenceValues},
                                        std::pair{&kept.services, &Storage::Current().ServiceValues}}) {
        for (const std::string& key : section->Keys()) {
            // The storage's own records, which are none of the player's.
            if (key != Storage::kPreferencesDamagedKey && !key.starts_with(Storage::kNoticePrefix)) {
                (*rows)[key] = section->Get(key).value();
            }
        }
    }
    return kept;
}

/// The rows that the database reads of each table, from the front until a fault and then from the back, of the
/// file padded back with zeros to the size it had: as a developer would get them out of a damaged file by hand.
Save ReadByTheDatabase(const std::filesystem::path& file) {
    Save read;
    const SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    for (const auto& [rows, table] :
         {std::pair{&read.preferences, "preferences"}, std::pair{&read.services, "services"}}) {
        for (const char* order : {"ASC", "DESC"}) {
            try {
                SQLite::Statement query(database, fmt::format("SELECT typeof(key), key, value FROM {} "
                                                              "ORDER BY rowid {}",
                                                              table, order));
                while (query.executeStep()) {
                    if (query.getColumn(0).getString() == "text") {
                        rows->try_emplace(query.getColumn(1).getString(), query.getColumn(2).getString());
                    }
                }
            } catch (const SQLite::Exception&) {
                // As far as it goes.
            }
        }
    }
    return read;
}

/// A level-13 player with coins, the end of the ads bought and a copy of the game in the cloud.
std::string MakeRealSave(const std::filesystem::path& folder) {
    {
        TestApp app({.dataDir = folder});
        app.RestartAtLevel(13);
        PlayerPrefsModel::SetInt("MyGold", 3325);
        app.Restart();
        Script script(app);
        for (const char* line :
             {"tap Shop", "tap AdFree", "tap StoreConfirm", "until adFree true", "key Escape", "until popups []",
              "tap Options", "tap Save", "tap Ok", "until labels Your game has been saved.", "tap Ok", "wait 1"}) {
            script.RunLine(line);
        }
    }
    return Files::Read(folder / "palq.db");
}

enum class Damage { Page, Flips, Cut };

std::string Damaged(const std::string& save, Damage damage, std::mt19937& random) {
    constexpr std::size_t kPageBytes = 4096;
    constexpr int kMostFlips = 8;
    std::string copy = save;
    const auto below = [&](std::size_t end) { return std::uniform_int_distribution<std::size_t>(0, end - 1)(random); };
    const auto byte = [&] { return static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random)); };
    switch (damage) {
    case Damage::Page:
        for (std::size_t at = below(save.size() / kPageBytes) * kPageBytes, end = at + kPageBytes; at < end; ++at) {
            copy[at] = byte();
        }
        break;
    case Damage::Flips:
        for (int flip = 0, flips = 1 + static_cast<int>(below(kMostFlips)); flip < flips; ++flip) {
            copy[below(copy.size())] ^= byte();
        }
        break;
    case Damage::Cut:
        copy.resize(below(save.size()));
        break;
    }
    return copy;
}

TEST(DamagedSaveCampaign, KeepsAtLeastWhatTheDatabaseReadsAndTellsTheTruth) {
    constexpr int kCopiesOfEach = 25;
    constexpr std::size_t kFirstPage = 4096;
    const TempFolder folder;
    const std::string save = MakeRealSave(folder.Path() / "original");
    Save original;
    {
        const Engine engine({.dataDir = folder.Path() / "original"});
        original = Kept();
    }
    ASSERT_THAT(original.services, testing::Contains(testing::Key(testing::StartsWith("store/owned/"))));

    std::mt19937 random(29);
    int copies = 0;
    int keptAllRead = 0;
    int toldTruly = 0;
    // Found sound by the database, yet not as saved: a byte changed inside a value, or a file cut to nothing.
    int untold = 0;
    for (const Damage damage : {Damage::Page, Damage::Flips, Damage::Cut}) {
        for (int round = 0; round < kCopiesOfEach; ++round, ++copies) {
            SCOPED_TRACE(fmt::format("damage {} in round {}", static_cast<int>(damage), round));
            const std::filesystem::path data = folder.Path() / fmt::format("copy-{}", copies);
            const std::string copy = Damaged(save, damage, random);
            std::string padded = copy;
            padded.resize(std::max(copy.size(), save.size()), '\0');
            Files::Replace(data / "padded.db", padded);
            // And of the same pages under the list of tables that the save had, which a start must find again from
            // the pages themselves where the copy's first page was hit.
            padded.replace(0, kFirstPage, save, 0, kFirstPage);
            Files::Replace(data / "listed.db", padded);
            const std::array references{ReadByTheDatabase(data / "padded.db"), ReadByTheDatabase(data / "listed.db")};
            Files::Replace(data / "palq.db", copy);

            const Engine engine({.dataDir = data});
            const Save kept = Kept();
            const std::string notice = Storage::Current().TakeNotice().value_or("");
            bool allRead = true;
            // A byte changed inside a value is no fault that the database sees, and it reads the value as it finds
            // it: a start that keeps it so has still read all, and made up nothing.
            bool progressLost = false;
            bool recordsLost = false;
            for (const auto& [keptRows, readRows, originalRows, lost] :
                 {std::tuple{&kept.preferences, &Save::preferences, &original.preferences, &progressLost},
                  std::tuple{&kept.services, &Save::services, &original.services, &recordsLost}}) {
                const auto read = [&](const std::string& key, const std::string& value) {
                    return std::ranges::any_of(references, [&](const Save& reference) {
                        const Rows& rows = reference.*readRows;
                        return rows.contains(key) && rows.at(key) == value;
                    });
                };
                // A row of the copy that the database reads and is as saved; it also reads slots and values that a
                // cut has filled with zeros, which no start need keep.
                for (const Save& reference : references) {
                    for (const auto& [key, value] : reference.*readRows) {
                        const bool saved = originalRows->contains(key) && originalRows->at(key) == value;
                        const bool found = keptRows->contains(key) && keptRows->at(key) == value;
                        EXPECT_TRUE(found || !saved) << "lost " << key;
                        allRead &= found || !saved;
                    }
                }
                // Nothing is made up: each row kept is the saved one, or what the database reads of the copy.
                for (const auto& [key, value] : *keptRows) {
                    const bool saved = originalRows->contains(key) && originalRows->at(key) == value;
                    EXPECT_TRUE(saved || read(key, value)) << key;
                }
                *lost =
                    std::ranges::any_of(*originalRows,
                                        [&](const auto& row) {
                                            const auto found = keptRows->find(row.first);
                                            return found == keptRows->end() ||
                                                   (found->second != row.second && !read(row.first, found->second));
                                        }) ||
                    std::ranges::any_of(*keptRows, [&](const auto& row) { return !originalRows->contains(row.first); });
            }
            EXPECT_TRUE(allRead) << notice;
            keptAllRead += allRead;

            // A notice of damage names each part that is not as it was saved, and says all was read only when so.
            bool true_ = true;
            if (notice.find("all of it could be read") != std::string::npos) {
                true_ = !progressLost && !recordsLost;
            } else if (notice.find("starts a new one") != std::string::npos) {
                true_ = kept.preferences.empty() && kept.services.empty();
            } else if (!notice.empty()) {
                // A part named whole is all gone; one of which only some is lost is named with "some of".
                const auto toldOf = [&](const std::string& part, const Rows& rows, bool lost) {
                    const bool named = notice.find(part) != std::string::npos;
                    const bool some = notice.find("some of " + part) != std::string::npos;
                    return (!lost || named) && (!named || some == !rows.empty());
                };
                true_ = toldOf("your progress and settings", kept.preferences, progressLost) &&
                        toldOf("the records of your purchases and cloud saves", kept.services, recordsLost);
            }
            EXPECT_TRUE(true_) << notice;
            toldTruly += true_;
            untold +=
                notice.empty() && (kept.preferences != original.preferences || kept.services != original.services);
        }
    }
    RecordProperty("copies", copies);
    RecordProperty("keptAllThatTheDatabaseReads", keptAllRead);
    RecordProperty("toldTruly", toldTruly);
    RecordProperty("untold", untold);
    fmt::print("{} damaged copies: {} kept all that the database reads, {} told truly, {} with no notice\n", copies,
               keptAllRead, toldTruly, untold);
}

} // namespace
} // namespace palq
