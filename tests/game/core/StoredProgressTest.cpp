/*
 * Damages or overwrites the stored progress of a player and checks what the next start makes of
 * it. The fixture builds a known player in a temporary folder; a test then spoils a stored value
 * or, with the app closed, the database file itself, and opens the app again. Most checks compare
 * the text from Progress before and after, or what the player can still collect. File damage must
 * be done between app.reset() and Reopen(), while no app has the database open.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/flow/GameModel.hpp"
#include "playtest/TestApp.hpp"
#include "services/GameServices.hpp"
#include "services/Services.hpp"
#include "support/DatabasePages.hpp"
#include "support/TempFolder.hpp"

namespace palq {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Has to match the page size of the database, as a test cuts the file at a page's end with it.
constexpr std::size_t kPageBytes = 4096;

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

/// What the screens show of the player: the wallet, the level, and the stars on the map.
std::string Progress(const TestApp& app) {
    const Json state = app.State();
    std::string text;
    for (const char* key : {"state", "gold", "stars", "currentLevel", "stages"}) {
        // A field that the state lacks is written as "-", so a lost field shows up as a difference
        // in the compared texts.
        text += fmt::format("{} {}\n", key, state.Find(key) ? state.Find(key)->Dump() : "-");
    }
    return text;
}

/// A player on level 12 with two stars on each level before it, some gold and some stars to spend.
class StoredProgress : public testing::Test, protected TempFolder {
protected:
    // Reopens at the end so that each test begins with values read back from disk and not with
    // those just set in memory.
    StoredProgress() {
        app->RestartAtLevel(12, 2);
        PlayerPrefsModel::SetInt("MyGold", 345);
        PlayerPrefsModel::SetInt("MyStar", 17);
        Reopen();
    }

    void Reopen() {
        // The old app must be gone first. The assignment alone would build the new one while the
        // old one still had the same folder open.
        app.reset();
        app = std::make_unique<TestApp>(TestAppOptions{.dataDir = Path()});
        app->WaitUntilLoaded();
        app->Wait(3);
    }

    // The folder is a base class, so it exists before this member is built from its path and is
    // removed only after the app has been destroyed.
    std::unique_ptr<TestApp> app = std::make_unique<TestApp>(TestAppOptions{.dataDir = Path()});
};

TEST_F(StoredProgress, ADamagedIndexPageLosesNothing) {
    const std::string before = Progress(*app);
    ASSERT_THAT(before, HasSubstr("gold 345"));
    const std::string levelKey = PlayerPrefsModel::StoredKey("CurrentLevel");
    app.reset();
    std::string file = Files::Read(Path() / "palq.db");
    // Spoils the index page that holds the key of the current level, an entry the next start
    // needs. The table rows are untouched, so everything can still be recovered.
    Spoil(file, FirstPage(file, page_kind::kIndex, levelKey));
    Files::Replace(Path() / "palq.db", file);

    Reopen();
    EXPECT_EQ(Progress(*app), before);
    EXPECT_THAT(ui::Label::VisibleTexts(), testing::Contains(HasSubstr("all of it could be read")));
    // The damaged file is kept under another name beside the rebuilt one.
    EXPECT_TRUE(std::filesystem::exists(Path() / "palq-damaged-1.db"));
}

TEST_F(StoredProgress, APurchaseWhoseStoreRecordOutlivesTheProgressIsGrantedAgainOnce) {
    app->Tap("Shop");
    app->Tap("AdFree");
    app->Tap("StoreConfirm");
    app->WaitUntil("the end of the ads", [&] { return app->State().Find("adFree")->AsBool(); });
    app.reset();
    // Cut past the page of the store's records, so that the progress's pages after it are lost.
    std::string file = Files::Read(Path() / "palq.db");
    // FirstPage gives a byte offset, and one page is added so that the store's own page survives
    // the cut: a page at 8192 leaves a file of 12288 bytes.
    file.resize(FirstPage(file, page_kind::kTableLeaf, "store/owned/") + kPageBytes);
    Files::Replace(Path() / "palq.db", file);

    // The first start grants the purchase again from the store's record; the second must find it
    // granted and do nothing.
    for (int start = 0; start < 2; ++start) {
        Reopen();
        EXPECT_TRUE(app->State().Find("adFree")->AsBool());
        EXPECT_EQ(app->State().Find("purchasesPending")->AsInt(), 0);
    }
    const std::string analytics = Files::Read(Path() / "analytics.jsonl");
    // One of the two events belongs to the purchase itself and the other to the repeated grant. A
    // third would mean that the second start had granted it too.
    EXPECT_EQ(Count(analytics, R"("purchase_end","parameters":{"product_id":"com.tessary.palq.adsfree")"), 2);
}

TEST_F(StoredProgress, ACurrentLevelThatCannotBeThePlayersIsFoundFromTheLevelsRecords) {
    const auto flipOneByte = [] {
        const std::string key = PlayerPrefsModel::StoredKey("CurrentLevel");
        std::string stored = Preferences::GetString(key);
        // Picks B where an A stands and A otherwise, so the stored text changes whatever it held.
        stored.at(2) = stored.at(2) == 'A' ? 'B' : 'A';
        Preferences::SetString(key, stored);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"0", [] { PlayerPrefsModel::SetInt("CurrentLevel", 0); }},
        {"-1", [] { PlayerPrefsModel::SetInt("CurrentLevel", -1); }},
        {"past the last level", [] { PlayerPrefsModel::SetInt("CurrentLevel", 9999); }},
        {"undecipherable", flipOneByte},
        {"gone", [] { PlayerPrefsModel::DeleteKey("CurrentLevel"); }},
    };
    const std::string before = Progress(*app);
    for (const auto& [stored, spoil] : cases) {
        SCOPED_TRACE(stored);
        spoil();
        Reopen();
        EXPECT_EQ(Progress(*app), before);
        // The map's menu.
        EXPECT_THAT(app->State().Find("buttons")->Dump(), AllOf(HasSubstr("\"Shop\""), HasSubstr("\"LuckyWheel\"")));
        // The level that was found is written back as well. The next case relies on that, since it
        // spoils the progress that this one repaired.
        EXPECT_EQ(PlayerPrefsModel::GetInt("CurrentLevel"), 12);
    }
}

TEST_F(StoredProgress, AFreeRewardRowPastTheTableIsTakenAsTheFirst) {
    PlayerPrefsModel::SetInt("FreeRewardNowIndex", 99);
    Reopen();
    app->Tap("FreeCoins");
    app->Tap("AdFinish");
    // Row 99 does not exist, so the first row's 30 gold is paid: 345 becomes 375.
    app->WaitUntil("the first free reward", [&] { return app->Gold() == 345 + 30; });
}

TEST_F(StoredProgress, ASavedGameWhoseRowsAreNotInTheTablesStillGivesTheFreeRewardAndTheStarBox) {
    Services::SavedGames().Commit(
        {"Palq"},
        R"({"MyGold": 345, "MyStar": 17, "CurrentLevel": 12, "FreeRewardNowIndex": 99, "StarBoxRewardIndex": -4})", {});
    app->Tap("Options");
    app->Tap("Load");
    app->Tap("Ok");
    app->WaitUntil("the load", [] {
        return testing::Value(ui::Label::VisibleTexts(), testing::Contains(HasSubstr("has been loaded")));
    });
    app->Tap("Ok");
    app->Tap("Close");
    // The popups have to be closed before the map's buttons can be tapped.
    app->WaitUntil("the map", [&] { return app->State().Find("popups")->Dump() == "[]"; });
    app->Tap("FreeCoins");
    app->Tap("AdFinish");
    app->WaitUntil("the first free reward", [&] { return app->Gold() == 345 + 30; });
    // A negative row is brought back to the first, just as one past the end is.
    EXPECT_EQ(GameModel::Instance->GameData.StarBoxRewardIndex, 0);
}

} // namespace
} // namespace palq
