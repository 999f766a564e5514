#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.hpp"
#include "engine/storage/OpenFile.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/storage/Storage.hpp"
#include "support/DatabasePages.hpp"
#include "support/EngineTest.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/TempFolder.hpp"

namespace palq {
namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

class StorageTest : protected TempFolder, public EngineTest {
protected:
    StorageTest() { Reopen(); }

    void Reopen() { Restart({.dataDir = Path()}); }

    struct Crashed {
        std::string file;
        std::string journal;
    };

    /// Saves 300 levels and then the gold of the last frame in the journal alone, as a crash leaves it, and puts a
    /// copy of the file and its journal in `folder`, the file with a page of levels that the journal does not hold
    /// anew damaged.
    Crashed CrashWithADamagedPage(const std::filesystem::path& folder) {
        for (int level = 1; level <= kCrashLevels; ++level) {
            Preferences::SetString(fmt::format("Level_{}", level), std::string(40, 'x'));
        }
        Preferences::SetInt("gold", 1);
        Step();
        Storage::Current().RequestSync();
        Step();
        Preferences::SetInt("gold", 2);
        Step();
        std::filesystem::create_directories(folder);
        Crashed crashed{Files::Read(Path() / "palq.db"), Files::Read(Path() / "palq.db-wal")};
        engine.reset();
        Spoil(crashed.file, Pages(crashed.file, page_kind::kTableLeaf, "Level_").front());
        Files::Replace(folder / "palq.db", crashed.file);
        Files::Replace(folder / "palq.db-wal", crashed.journal);
        return crashed;
    }

    static constexpr int kCrashLevels = 300;
    /// The bytes at the front of the first page that a damage hits: the database's header and the start of its list
    /// of tables, which is made anew from the pages that follow.
    static constexpr std::size_t kDamagedHeader = 2000;

    /// Moves a coin from the purse to the store in each frame, and says on `pipe` when the first is committed.
    [[noreturn]] void SpendForEver(int pipe) {
        Reopen();
        for (bool first = true;; first = false) {
            const int spent = Preferences::GetInt("spent") + 1;
            Preferences::SetInt("spent", spent);
            Preferences::SetString("padding", std::string(20'000, static_cast<char>(spent)));
            Storage::Current().ServiceValues.Set("received", std::to_string(spent));
            Step();
            if (first && write(pipe, "", 1) != 1) {
                _exit(1);
            }
        }
    }
};

TEST_F(StorageTest, KeepsWhatWasWrittenUpToQuittingAndAWipeSparesTheServices) {
    const std::string bytes("a\0'\xff", 4);
    Preferences::SetString("gone", "soon");
    Step();
    Preferences::DeleteKey("gone");
    Preferences::SetString("empty", "");
    Preferences::SetFloat("volume", 0.1f);
    Storage::Current().ServiceValues.Set("save", bytes);

    Reopen();
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);

    Restart({.dataDir = Path(), .wipePreferences = true});
    Restart(engine->OptionsForRestart());
    EXPECT_FALSE(Preferences::HasKey("volume"));
    EXPECT_EQ(Storage::Current().ServiceValues.Get("save"), bytes);
}

TEST_F(StorageTest, AKillLeavesTheWholeOfSomeFrame) {
    int spentBefore = 0;
    for (int round = 0; round < 20; ++round) {
        engine.reset();
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SpendForEver(ends[1]);
        }
        close(ends[1]);
        char signal = 0;
        EXPECT_EQ(read(ends[0], &signal, 1), 1);
        close(ends[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Reopen();
        const int spent = Preferences::GetInt("spent");
        EXPECT_GT(spent, std::exchange(spentBefore, spent));
        EXPECT_EQ(Storage::Current().ServiceValues.Get("received"), std::to_string(spent));
        EXPECT_EQ(Storage::Current().TakeNotice(), std::nullopt);
    }
}

TEST_F(StorageTest, AFullDiskGivesOneNoticeAndTheChangesWaitForRoom) {
    Preferences::SetInt("gold", 1);
    Files::Replace(Path() / "level.txt", "whole");
    Step();
    {
        const FileSizeLimit full(100'000);
        const std::string large(200'000, 'x');
        Preferences::SetInt("gold", 2);
        Preferences::SetString("large", large);
        Step(5);
        EXPECT_THAT(Storage::Current().TakeNotice(), Optional(HasSubstr("cannot be saved")));
        EXPECT_EQ(Storage::Current().TakeNotice(), std::nullopt);
        EXPECT_EQ(Preferences::GetInt("gold"), 2);

        EXPECT_THROW(Files::Replace(Path() / "level.txt", large), std::filesystem::filesystem_error);
        EXPECT_EQ(Files::Read(Path() / "level.txt"), "whole");

        Reopen();
        EXPECT_EQ(Preferences::GetInt("gold"), 1);
        Preferences::SetString("large", large);
        Step();
    }
    Reopen();
    EXPECT_TRUE(Preferences::HasKey("large"));
}

TEST_F(StorageTest, AFullDiskAtTheStartIsNotTakenForDamage) {
    Preferences::SetInt("gold", 1);
    engine.reset();
    {
        const FileSizeLimit full(0);
        EXPECT_THAT([&] { Reopen(); }, ThrowsMessage<StorageError>(HasSubstr("cannot keep its data in")));
    }
    Reopen();
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
}

TEST_F(StorageTest, AFullDiskIsCalledSoAndTheFolderNamedInPlayAndAtTheStart) {
    constexpr int kCannotMount = 3;
    engine.reset();
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A small disk of its own, which only this process sees and which goes with it.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("palq-test", Path().c_str(), "tmpfs", 0, "size=512k") != 0) {
            _exit(kCannotMount);
        }
        const auto fill = [&] {
            try {
                const std::string block(4096, 'x');
                const OpenFile filler(Path() / "filler", O_WRONLY | O_CREAT | O_APPEND);
                for (;;) {
                    filler.Write(block);
                }
            } catch (const std::filesystem::filesystem_error&) {
                // Now the disk is full.
            }
        };
        std::string told;
        try {
            // In play.
            Restart({.dataDir = Path() / "data"});
            Preferences::SetInt("gold", 1);
            Step();
            fill();
            Preferences::SetString("large", std::string(100'000, 'x'));
            Step();
            told = Storage::Current().TakeNotice().value_or("no notice") + "\n";
            engine.reset();

            // At the start, after a run that ended with room to spare.
            std::filesystem::remove(Path() / "filler");
            Restart({.dataDir = Path() / "data"});
            engine.reset();
            fill();
            Restart({.dataDir = Path() / "data"});
            told += "started";
        } catch (const StorageError& error) {
            told += error.what();
        }
        _exit(write(ends[1], told.data(), told.size()) == std::ssize(told) ? 0 : 1);
    }
    close(ends[1]);
    std::string told(4096, '\0');
    told.resize(std::max<ssize_t>(0, read(ends[0], told.data(), told.size())));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount) {
        GTEST_SKIP() << "This computer does not let the test mount a small disk of its own";
    }
    const std::string folder = (Path() / "data").string();
    EXPECT_THAT(told, HasSubstr(fmt::format("Your progress cannot be saved: the disk that holds {} is full.", folder)));
    EXPECT_THAT(told, HasSubstr(fmt::format("Palq cannot keep its data in {}: the disk is full.", folder)));
    Reopen();
}

TEST_F(StorageTest, ADamagedStoreIsSetAsideAndNeverOverwritten) {
    for (const int number : {1, 2}) {
        Preferences::SetInt("gold", 1);
        engine.reset();
        // First its header is hit, then its tables.
        std::string damaged = Files::Read(Path() / "palq.db");
        damaged.replace(number == 1 ? 0 : 4096, 2000, 2000, '\x5a');
        Files::Replace(Path() / "palq.db", damaged);

        Reopen();
        const auto kept = Path() / fmt::format("palq-damaged-{}.db", number);
        const std::optional<std::string> notice = Storage::Current().TakeNotice();
        EXPECT_THAT(notice, Optional(HasSubstr(kept.string())));
        Storage::Current().NoticeSeen(notice.value_or(""));
        EXPECT_EQ(Files::Read(kept), damaged);
        // The list of tables is made anew from the pages that follow it, but the page of the gold is lost.
        EXPECT_EQ(Preferences::HasKey("gold"), number == 1);
    }
}

TEST_F(StorageTest, TheNoticeOfADamagedStoreOutlivesAKillUntilThePlayerHasSeenIt) {
    const auto damage = [&] {
        engine.reset();
        std::string file = Files::Read(Path() / "palq.db");
        file.replace(0, kDamagedHeader, kDamagedHeader, '\x5a');
        Files::Replace(Path() / "palq.db", file);
    };
    // A start that finds the store damaged and is killed while its notice is on the screen, yet to be closed.
    const auto startAndDie = [&] {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Reopen();
            Storage::Current().TakeNotice();
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    };
    Preferences::SetInt("gold", 1);
    damage();
    startAndDie();

    Reopen();
    const std::optional<std::string> first = Storage::Current().TakeNotice();
    EXPECT_THAT(first, Optional(HasSubstr((Path() / "palq-damaged-1.db").string())));
    EXPECT_EQ(Storage::Current().TakeNotice(), std::nullopt);
    EXPECT_EQ(Preferences::GetInt("gold"), 1);

    // Damaged again before the player saw the first: both are told, in turn.
    damage();
    startAndDie();
    Reopen();
    EXPECT_EQ(Storage::Current().TakeNotice(), first);
    const std::optional<std::string> second = Storage::Current().TakeNotice();
    EXPECT_THAT(second, Optional(HasSubstr((Path() / "palq-damaged-2.db").string())));
    EXPECT_EQ(Preferences::GetInt("gold"), 1);

    // Seen, each goes for good.
    Storage::Current().NoticeSeen(*second);
    Reopen();
    EXPECT_EQ(Storage::Current().TakeNotice(), first);
    Storage::Current().NoticeSeen(*first);
    Reopen();
    EXPECT_EQ(Storage::Current().TakeNotice(), std::nullopt);
}

TEST_F(StorageTest, WhatADamagedStoreStillHoldsIsKeptAndThePlayerToldWhatWasLost) {
    constexpr int kLevels = 300;
    constexpr std::size_t kIntoPage = 1000;
    using Damage = std::function<void(std::string&)>;
    struct Case {
        const char* damage;
        Damage spoil;
        const char* told;
        // Of the levels and the gold.
        int fewestKept;
        int mostKept;
    };
    const auto spoilFirst = [](std::initializer_list<char> kinds, std::string_view text = "Level_") {
        return [kinds, text](std::string& file) { Spoil(file, FirstPage(file, kinds, text)); };
    };
    // Past the page headers and the first rows of the last page of levels, as a file cut short leaves it.
    const Damage cutInLastPage = [](std::string& file) {
        file.resize(Pages(file, page_kind::kTableLeaf, "Level_").back() + kIntoPage);
    };
    const Damage cutBeforeLastPage = [](std::string& file) {
        file.resize(Pages(file, page_kind::kTableLeaf, "Level_").back() - kIntoPage);
    };
    // A lost page of rows costs only those rows: the rest of the table is read past it, and a page that no longer
    // leads to its rows loses none of them.
    const Case cases[] = {
        {"an index", spoilFirst(page_kind::kIndex), "all of it could be read", kLevels + 1, kLevels + 1},
        {"a table", spoilFirst(page_kind::kTableLeaf), "some of your progress and settings could not be read",
         kLevels * 2 / 3, kLevels},
        // Only the table of preferences is large enough to have inner pages; they hold no keys.
        {"the root of a table", spoilFirst(page_kind::kTableInterior, ""), "all of it could be read", kLevels + 1,
         kLevels + 1},
        {"a cut in the last page", cutInLastPage, "some of your progress and settings could not be read",
         kLevels * 2 / 3, kLevels},
        {"a cut before the last page", cutBeforeLastPage, "some of your progress and settings could not be read",
         kLevels / 2, kLevels},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        Restart({.dataDir = Path(), .wipePreferences = true});
        for (int level = 1; level <= kLevels; ++level) {
            Preferences::SetString(fmt::format("Level_{}", level), std::string(40, 'x'));
        }
        Preferences::SetInt("gold", 1);
        Storage::Current().ServiceValues.Set("purchase", "pending");
        Storage::Current().ServiceValues.Remove(Storage::kPreferencesDamagedKey);
        engine.reset();
        std::string file = Files::Read(Path() / "palq.db");
        damaged.spoil(file);
        Files::Replace(Path() / "palq.db", file);

        Reopen();
        const std::optional<std::string> notice = Storage::Current().TakeNotice();
        EXPECT_THAT(notice, Optional(HasSubstr(damaged.told)));
        EXPECT_THAT(notice, Optional(HasSubstr("palq-damaged-")));
        const auto kept = std::ranges::count_if(Storage::Current().PreferenceValues.Keys(), [](const std::string& key) {
            return key == "gold" || key.starts_with("Level_");
        });
        EXPECT_GE(kept, damaged.fewestKept);
        EXPECT_LE(kept, damaged.mostKept);
        for (const std::string& key : Storage::Current().PreferenceValues.Keys("Level_")) {
            EXPECT_EQ(Preferences::GetString(key), std::string(40, 'x')) << key;
        }

        // What was saved from it is in the new file, which is sound, and the player has closed the notice.
        Storage::Current().NoticeSeen(notice.value_or(""));
        Reopen();
        EXPECT_EQ(Storage::Current().TakeNotice(), std::nullopt);
        EXPECT_EQ(Storage::Current().PreferenceValues.Keys().size(), kept);
        EXPECT_EQ(Storage::Current().ServiceValues.Get("purchase"), "pending");
        EXPECT_EQ(Storage::Current().ServiceValues.Has(Storage::kPreferencesDamagedKey), kept <= kLevels);
    }
}

TEST_F(StorageTest, WhatTheJournalOfADamagedStoreHoldsIsKept) {
    const std::filesystem::path crashed = Path() / "crashed";
    CrashWithADamagedPage(crashed);

    Restart({.dataDir = crashed});
    EXPECT_THAT(Storage::Current().TakeNotice(), Optional(HasSubstr("some of your progress")));
    EXPECT_EQ(Preferences::GetInt("gold"), 2);
    EXPECT_GT(Storage::Current().PreferenceValues.Keys("Level_").size(), kCrashLevels / 2);
}

TEST_F(StorageTest, AStartThatFailsWhileItSalvagesLeavesTheDamagedFileAndItsJournalAsTheyWere) {
    // Room for the database's shared memory, and not for a copy of the file.
    constexpr rlim_t kRoom = 40'000;
    const std::filesystem::path crashed = Path() / "crashed";
    const Crashed found = CrashWithADamagedPage(crashed);
    ASSERT_GT(found.file.size(), kRoom);

    {
        const FileSizeLimit full(kRoom);
        EXPECT_THROW(Restart({.dataDir = crashed}), StorageError);
    }
    EXPECT_TRUE(Files::Read(crashed / "palq.db") == found.file) << "The damaged file was written over";
    EXPECT_TRUE(Files::Read(crashed / "palq.db-wal") == found.journal) << "Its journal was written over";
}

TEST_F(StorageTest, AStartKilledAtAnyMomentOfSettingADamagedFileAsideFinishesAtTheNextAndTellsThePlayer) {
    const Crashed found = CrashWithADamagedPage(Path() / "crashed");
    const auto layOut = [&](const std::map<std::string, std::string>& files) {
        for (const auto& entry : std::filesystem::directory_iterator(Path())) {
            if (entry.is_regular_file() && entry.path().filename() != "palq.lock") {
                std::filesystem::remove(entry.path());
            }
        }
        for (const auto& [name, bytes] : files) {
            Files::Replace(Path() / name, bytes);
        }
    };
    // A start that runs whole, for what it makes of the damaged file and its journal, and what it tells.
    layOut({{"palq.db", found.file}, {"palq.db-wal", found.journal}});
    Reopen();
    const std::optional<std::string> told = Storage::Current().TakeNotice();
    ASSERT_THAT(told, Optional(HasSubstr((Path() / "palq-damaged-1.db").string())));
    engine.reset();
    const std::string salvaged = Files::Read(Path() / "palq.db");

    // What each step of the start has left when it is killed: it moves what goes with the damaged file aside, then
    // the file, and then puts what it saved of it in its place.
    const std::pair<const char*, std::map<std::string, std::string>> moments[] = {
        {"with what it saved ready",
         {{"palq.db", found.file}, {"palq.db-wal", found.journal}, {"palq.db.salvaged", salvaged}}},
        {"with the journal set aside",
         {{"palq.db", found.file}, {"palq-damaged-1.db-wal", found.journal}, {"palq.db.salvaged", salvaged}}},
        {"with the file set aside",
         {{"palq-damaged-1.db", found.file}, {"palq-damaged-1.db-wal", found.journal}, {"palq.db.salvaged", salvaged}}},
        {"with what it saved in its place",
         {{"palq-damaged-1.db", found.file}, {"palq-damaged-1.db-wal", found.journal}, {"palq.db", salvaged}}},
    };
    for (const auto& [moment, files] : moments) {
        SCOPED_TRACE(moment);
        layOut(files);
        Reopen();
        EXPECT_EQ(Storage::Current().TakeNotice(), told);
        EXPECT_EQ(Storage::Current().TakeNotice(), std::nullopt);
        EXPECT_EQ(Preferences::GetInt("gold"), 2);
        EXPECT_GT(Storage::Current().PreferenceValues.Keys("Level_").size(), kCrashLevels / 2);
        engine.reset();
        EXPECT_TRUE(Files::Read(Path() / "palq-damaged-1.db") == found.file);
        EXPECT_TRUE(Files::Read(Path() / "palq-damaged-1.db-wal") == found.journal);
        EXPECT_FALSE(std::filesystem::exists(Path() / "palq-damaged-2.db"));
        EXPECT_FALSE(std::filesystem::exists(Path() / "palq.db.salvaged"));
    }
}

TEST_F(StorageTest, ATreeWhosePagesLeadToOnePageOverAndOverIsReadInBoundedTime) {
    constexpr int kLevels = 300;
    constexpr std::size_t kPageBytes = 4096;
    // Inner pages, each of which leads to the next by every one of its pointers: a tree that is read to its end would
    // give the first page of rows a hundred to the eighth times.
    constexpr int kInnerPages = 8;
    constexpr int kPointers = 100;
    constexpr unsigned char kInnerPage = 0x05;
    for (int level = 1; level <= kLevels; ++level) {
        Preferences::SetString(fmt::format("Level_{}", level), std::string(40, 'x'));
    }
    engine.reset();
    std::string file = Files::Read(Path() / "palq.db");
    const auto putNumber = [](std::string& page, std::size_t at, std::uint32_t value, int bytes) {
        for (int index = 0; index < bytes; ++index) {
            page.at(at + index) = static_cast<char>(value >> (8 * (bytes - 1 - index)) & 0xff);
        }
    };
    const auto innerPage = [&](std::uint32_t child) {
        constexpr std::size_t kCellBytes = 5;
        constexpr std::size_t kPointersAt = 12;
        std::string page(kPageBytes, '\0');
        page[0] = static_cast<char>(kInnerPage);
        const std::size_t cells = kPageBytes - kPointers * kCellBytes;
        putNumber(page, 3, kPointers, 2);
        putNumber(page, 5, static_cast<std::uint32_t>(cells), 2);
        putNumber(page, 8, child, 4);
        for (std::size_t cell = 0; cell < kPointers; ++cell) {
            const std::size_t at = cells + cell * kCellBytes;
            putNumber(page, kPointersAt + 2 * cell, static_cast<std::uint32_t>(at), 2);
            putNumber(page, at, child, 4);
            page.at(at + 4) = 1;
        }
        return page;
    };
    const std::size_t root = FirstPage(file, page_kind::kTableInterior, "");
    const std::size_t firstLeaf = FirstPage(file, page_kind::kTableLeaf, "Level_") / kPageBytes + 1;
    const std::size_t pages = file.size() / kPageBytes;
    file.replace(root, kPageBytes, innerPage(static_cast<std::uint32_t>(pages + 1)));
    for (int inner = 1; inner <= kInnerPages; ++inner) {
        file += innerPage(static_cast<std::uint32_t>(inner == kInnerPages ? firstLeaf : pages + inner + 1));
    }
    // And the header claims many more pages than the file has, as if it had been cut.
    constexpr std::uint32_t kClaimedMore = 100'000;
    putNumber(file, 28, static_cast<std::uint32_t>(file.size() / kPageBytes) + kClaimedMore, 4);
    Files::Replace(Path() / "palq.db", file);

    // Its pages of rows are still read, as pages that no tree leads to.
    Reopen();
    EXPECT_THAT(Storage::Current().TakeNotice(), Optional(HasSubstr("all of it could be read")));
    EXPECT_EQ(Storage::Current().PreferenceValues.Keys("Level_").size(), kLevels);
}

TEST_F(StorageTest, PagesOfRowsThatPointToAsManyCellsAsTheyCanAreReadInBoundedTime) {
    constexpr int kLevels = 300;
    constexpr std::size_t kPageBytes = 4096;
    constexpr std::size_t kPointersAt = 8;
    constexpr std::size_t kMostCells = (kPageBytes - kPointersAt) / 2;
    constexpr int kHostilePages = 16;
    constexpr char kTableLeaf = 0x0d;
    for (int level = 1; level <= kLevels; ++level) {
        Preferences::SetString(fmt::format("Level_{}", level), std::string(40, 'x'));
    }
    engine.reset();
    // Pages that no tree leads to, each of which points to as many cells as it can, every one at another place: where
    // each is read alone, and past its fault, a cell at a time is read for ever.
    std::string page(kPageBytes, '\0');
    const auto putNumber = [&](std::size_t at, std::size_t value) {
        page.at(at) = static_cast<char>(value >> 8 & 0xff);
        page.at(at + 1) = static_cast<char>(value & 0xff);
    };
    page[0] = kTableLeaf;
    putNumber(3, kMostCells);
    for (std::size_t cell = 0; cell < kMostCells; ++cell) {
        putNumber(kPointersAt + 2 * cell, kPageBytes - 1 - cell);
    }
    std::string file = Files::Read(Path() / "palq.db");
    for (int hostile = 0; hostile < kHostilePages; ++hostile) {
        file += page;
    }
    // The header counts them.
    constexpr std::size_t kPageCountAt = 30;
    file.at(kPageCountAt) = static_cast<char>(file.size() / kPageBytes >> 8 & 0xff);
    file.at(kPageCountAt + 1) = static_cast<char>(file.size() / kPageBytes & 0xff);
    Files::Replace(Path() / "palq.db", file);

    Reopen();
    EXPECT_THAT(Storage::Current().TakeNotice(), Optional(HasSubstr("all of it could be read")));
    EXPECT_EQ(Storage::Current().PreferenceValues.Keys("Level_").size(), kLevels);
}

TEST_F(StorageTest, ASecondCopyIsRefused) {
    EXPECT_THAT([&] { Storage().Open(Path()); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
}

TEST_F(StorageTest, AReadOnlyFolderIsRefusedAndLeftAsItIs) {
    constexpr uid_t kNobody = 65534;
    Preferences::SetInt("gold", 1);
    engine.reset();

    // Permissions do not bind root.
    using enum std::filesystem::perms;
    const uid_t user = geteuid();
    std::filesystem::permissions(Path(), owner_read | owner_exec | others_read | others_exec);
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
    EXPECT_THAT([&] { Reopen(); }, ThrowsMessage<StorageError>(HasSubstr("cannot keep its data in")));
    ASSERT_EQ(seteuid(user), 0);
    std::filesystem::permissions(Path(), owner_all);

    Reopen();
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
}

} // namespace
} // namespace palq
