/*
 * Checks how a player's record travels to and from the cloud save, and how sign-in is reported on
 * both mobile platforms. A test sets the outcome of a local service through Switchboard, calls the
 * manager, steps a few frames for the answer and reads the notice, the events, the record and the
 * stored preferences. Loads are tried with whole, damaged, oversized and partial records.
 * StartPlatform has to run before a manager is used, and preferences meant to be in the record are
 * set before it.
 */
#include "PlatformTest.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/platform/account/GameCenterManager.hpp"

namespace palq {
namespace {

using enum GpgManager::SaveGameType;
using testing::ElementsAre;

class AccountTest : public PlatformTest {
protected:
    // Instance is dereferenced unchecked, so StartPlatform must have run.
    static GpgManager& PlayGames() { return *GpgManager::Instance; }

    /// Gives the text of the notice that follows, or 0.
    int Transfer(GpgManager::SaveGameType type, bool showNotices = true) {
        // Emptied first, so that a notice from an earlier transfer cannot be taken for this one's.
        // If several follow, the last is returned.
        notices.clear();
        PlayGames().ManuallyOpenSavedGame("Palq", type, showNotices);
        Step(4);
        return notices.empty() ? 0 : notices.back();
    }

    // Puts the bytes straight into the saved game under the name that Transfer opens, which
    // bypasses the game's own writer and lets a test load what that writer would not produce.
    // Signing in comes before the commit.
    int LoadBytes(const std::string& bytes) {
        PlayGames().LoginGPGS();
        Step();
        Services::SavedGames().Commit({"Palq"}, bytes, {});
        return Transfer(Load);
    }
};

TEST_F(AccountTest, ASilentSignInFallsBackOnAnInteractiveOne) {
    for (const auto& [outcome, signedIn] :
         {std::pair{"success", true}, {"manual", true}, {"error", false}, {"cancelled", false}}) {
        SCOPED_TRACE(outcome);
        Restart();
        StartPlatform();
        Switchboard::Set("game-services", outcome);
        std::vector<bool> outcomes;
        PlayGames().OnLoginEvent.Add(Unowned{[&](bool success) { outcomes.push_back(success); }});
        // Two attempts, but one outcome is expected: the second raises no event, whether the first
        // succeeded or failed.
        for (int attempt = 0; attempt < 2; ++attempt) {
            PlayGames().LoginGPGS();
            Step(2);
        }
        EXPECT_THAT(outcomes, ElementsAre(signedIn));
        EXPECT_EQ(PlayGames().isLogined(), signedIn);
        EXPECT_EQ(PlayGames().GetNameGPGS().has_value(), signedIn);
        // The default is the opposite of what is expected, so a key that was not written fails the
        // check.
        EXPECT_EQ(PlayerPrefsModel::GetBool("Login", !signedIn), signedIn);
    }
}

TEST_F(AccountTest, ACloudSaveRestoresAWipedPlayer) {
    Reopen();
    PlayerPrefsModel::SetInt("MyGold", 1234);
    PlayerPrefsModel::SetInt("MyStar", 5);
    PlayerPrefsModel::SetInt("CurrentLevel", 3);
    PlayerPrefsModel::SetInt("MyPowerItem_1", 7);
    PlayerPrefsModel::SetInt("MyBoostItem_2", 4);
    record.SSD_Save(1, {.BestStarCount = 3});
    record.SSD_Save(2, {.BestStarCount = 2});
    StartPlatform();
    EXPECT_EQ(Transfer(Save), 192);

    // The argument wipes the player, as the zero gold below confirms, so whatever comes back later
    // can come only from the cloud save.
    Reopen(true);
    StartPlatform();
    ASSERT_EQ(record.MyGold, 0);
    int refreshes = 0;
    // The screens must be told once for the whole load, not once for each restored value.
    PlayGames().Game.RefreshScreens.Add(Unowned{[&] { ++refreshes; }});
    EXPECT_EQ(Transfer(Load), 195);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(record.MyGold, 1234);

    // Reopened without a wipe: the values must have been written to the preferences by the load,
    // not merely held in the record.
    Reopen();
    StartPlatform();
    EXPECT_THAT((std::array{record.MyGold, record.MyStar, record.CurrentLevel}), ElementsAre(1234, 5, 3));
    // The numbered keys are list positions: MyPowerItem_1 is the middle of three and MyBoostItem_2
    // the last. Items not set come back as 0.
    EXPECT_THAT(record.MyPowerItemCounts, ElementsAre(0, 7, 0));
    EXPECT_THAT(record.MyBoostItemCounts, ElementsAre(0, 0, 4));
    EXPECT_EQ(record.SSD_GetData(1).BestStarCount, 3);
    EXPECT_EQ(record.GetBestStarCount(2), 2);
}

TEST_F(AccountTest, BytesThatAreNoRecordChangeNothing) {
    PlayerPrefsModel::SetInt("MyGold", 50);
    StartPlatform();
    // The rows cover bytes that do not parse, values of the wrong shape or type, and negative
    // amounts. Where a usable MyGold of 1 stands beside a bad BestStartData, the gold must not be
    // taken either: a record is loaded whole or not at all.
    for (const char* bytes : {"", "\xff\xfe", "null", "[]", "{}", R"({"MyGold": 1)", R"({"MyGold": "many"})",
                              R"({"MyGold": 1, "BestStartData": "3x2"})", R"({"MyGold": -5})", R"({"MyStar": -1})",
                              R"({"MyPowerItemCounts": [1, -2, 0]})", R"({"MyBoostItemCounts": [-1]})"}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(LoadBytes(bytes), 196);
        // Both places are checked, since a rejected load could leave the record alone and still
        // overwrite the preferences.
        EXPECT_EQ(record.MyGold, 50);
        EXPECT_EQ(PlayerPrefsModel::GetInt("MyGold"), 50);
    }
}

TEST_F(AccountTest, ARecordAboveTheCapsLoadsAtThem) {
    StartPlatform();
    EXPECT_EQ(LoadBytes(R"({"MyGold": 2147483647, "MyStar": 100000, "MyAccumulateStar": 2000000000,
                            "MyPowerItemCounts": [1000, 5, 0], "MyBoostItemCounts": [0, 2147483647, 999]})"),
              195);
    // Both star counts share one cap. Among the items 1000, 999 and the largest int all come down
    // to kMostItems, while 5 and 0 pass unchanged.
    EXPECT_THAT((std::array{record.MyGold, record.MyStar, record.MyAccumulateStar}),
                ElementsAre(kMostGold, kMostStars, kMostStars));
    EXPECT_THAT(record.MyPowerItemCounts, ElementsAre(kMostItems, 5, 0));
    EXPECT_THAT(record.MyBoostItemCounts, ElementsAre(0, kMostItems, kMostItems));
    // The capped amounts are what gets stored, so the excess does not return at the next start.
    EXPECT_EQ(PlayerPrefsModel::GetInt("MyGold"), kMostGold);
    EXPECT_EQ(PlayerPrefsModel::GetInt("MyBoostItem_1"), kMostItems);
}

TEST_F(AccountTest, ShortItemListsArePaddedWithZeros) {
    PlayerPrefsModel::SetInt("MyBoostItem_0", 9);
    StartPlatform();
    // One entry becomes 6, 0, 0, and a null list counts as all zeros. The load replaces and does
    // not merge: the 9 stored before is overwritten, and the default of -1 tells a stored 0 from a
    // missing key.
    EXPECT_EQ(LoadBytes(R"({"CurrentLevel": 8, "MyPowerItemCounts": [6], "MyBoostItemCounts": null})"), 195);
    EXPECT_THAT(record.MyPowerItemCounts, ElementsAre(6, 0, 0));
    EXPECT_EQ(PlayerPrefsModel::GetInt("MyBoostItem_0", -1), 0);
    EXPECT_EQ(PlayerPrefsModel::GetInt("CurrentLevel"), 8);
}

TEST_F(AccountTest, ARestoredNumberThatCannotBeThePlayersIsRebuiltAtOnce) {
    // Levels 1 to 3 cleared, in a world of 500 levels: the player is on level 4.
    for (const auto& [name, level] : {std::pair{"missing", ""},
                                      {"0", R"(, "CurrentLevel": 0)"},
                                      {"-1", R"(, "CurrentLevel": -1)"},
                                      {"past the last", R"(, "CurrentLevel": 9999)"}}) {
        SCOPED_TRACE(name);
        Restart();
        StartPlatform();
        // This is not part of the loaded text and must survive the load. It is also the bound that
        // makes 9999 impossible, while 4 is within it.
        record.LastWorldLevel = 500;
        // Doubled braces are literal ones for fmt, and the single pair takes the level part.
        // BestStartData holds one digit of stars per level, so "332" gives level 3 two stars and
        // makes level 4 the next to play. The out-of-range reward indices return to 0.
        EXPECT_EQ(LoadBytes(fmt::format(
                      R"({{"BestStartData": "332", "StarBoxRewardIndex": -2, "FreeRewardNowIndex": 99{}}})", level)),
                  195);
        EXPECT_EQ(record.CurrentLevel, 4);
        EXPECT_EQ(PlayerPrefsModel::GetInt("CurrentLevel"), 4);
        EXPECT_EQ(record.StarBoxRewardIndex, 0);
        EXPECT_EQ(record.FreeRewardNowIndex, 0);
        EXPECT_EQ(record.LastWorldLevel, 500);
        EXPECT_EQ(record.GetBestStarCount(3), 2);
    }
}

TEST_F(AccountTest, EachFailureRaisesItsEventAndNotice) {
    StartPlatform();
    std::string events;
    // Each name is appended to one string, so the comparison covers the order of the events as
    // well as which were raised. name is captured by value because the listener outlives this
    // call.
    const auto note = [&](const char* name) { return Unowned{[&, name] { events += name; }}; };
    PlayGames().StartLoadingEvent.Add(note("start"));
    PlayGames().EndLoadingEvent.Add(note(" end"));
    PlayGames().LoadFailedEvent.Add(note(" LoadFailed"));
    PlayGames().SaveFailedEvent.Add(note(" SaveFailed"));

    // LoginGPGS has not been called yet, and this open must then stay silent.
    PlayGames().OpenSavedGame("Palq", Save, false, true);
    Step(4);
    EXPECT_EQ(events, "");

    struct Case {
        const char* outcome;
        GpgManager::SaveGameType type;
        const char* events;
        int notice;
        int unaskedNotice;
    };
    // The last two numbers are the notices with and without showNotices. The first row gives its
    // notice either way; the other three give 0 when notices are off.
    for (const Case& failure : {Case{"error", Save, "start LoadFailed", 193, 193},
                                {"error", Load, "start SaveFailed", 196, 0},
                                {"transfer-error", Save, "start end", 193, 0},
                                {"transfer-error", Load, "start end", 196, 0}}) {
        Switchboard::Set("saved-games", failure.outcome);
        events.clear();
        EXPECT_EQ(Transfer(failure.type), failure.notice);
        EXPECT_EQ(events, failure.events);
        // Runs after the events are compared, because it adds its own to the same string; the next
        // row clears them.
        EXPECT_EQ(Transfer(failure.type, false), failure.unaskedNotice);
    }

    // The service is still set to fail transfers from the last row, yet a save inside the editor
    // gives the same notice as one that succeeded.
    Local().device.insideEditor = true;
    EXPECT_EQ(Transfer(Save), 192);
    EXPECT_EQ(Transfer(Load), 196);
}

TEST_F(AccountTest, GameCenterSignsInOnceAndHidesTheSaveAfterAPurchase) {
    StartPlatform(TargetPlatform::Ios);
    GameCenterManager& gameCenter = *GameCenterManager::Instance;
    std::vector<bool> outcomes;
    for (const char* outcome : {"cancelled", "success", "success"}) {
        Switchboard::Set("game-services", outcome);
        // Assigned, not added, so each pass has one listener. The cancelled attempt reports false
        // and the next reports true; the third reports nothing, as the player is signed in by
        // then.
        gameCenter.OnLoginEvent = Unowned{[&](bool success) { outcomes.push_back(success); }};
        gameCenter.LoginGC();
        Step();
    }
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    gameCenter.ReportScore("best", 42);
    EXPECT_EQ(Local().gameCenter.BestScore("best"), 42);

    std::vector<int> indicated;
    for (const int slot : {1, 2, 7, 35}) {
        gameCenter.CurrentPopupSlot = [slot] { return slot; };
        // Without this, listeners of earlier slots would record their numbers again. As it stands,
        // the list shows that slot 1 alone of the four brings up the loading sign.
        gameCenter.StartLoadingEvent.Clear();
        gameCenter.StartLoadingEvent.Add(Unowned{[&, slot] { indicated.push_back(slot); }});
        gameCenter.OpenSavedGame(GameCenterManager::SaveGameType::Save);
    }
    EXPECT_THAT(indicated, ElementsAre(1));
}

} // namespace
} // namespace palq
