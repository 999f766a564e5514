/*
 * Tests stored player data at three depths: the ciphers in Encrypt, the preference values that
 * PlayerPrefsModel hides and checks, and GameData, which keeps a player's fields and level
 * statistics in those values. Most tests write through one object and read through a newly loaded
 * one, so what they compare has really been through the store. They count on starting with an
 * empty store. Bad stored input is expected to end in a default, not in a failed load.
 */
#include "engine/crypto/Crypto.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/storage/Storage.hpp"
#include "game/core/save/Encrypt.hpp"
#include "game/core/save/GameData.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using Prefs = PlayerPrefsModel;
using SaveDataTest = EngineTest;
using testing::ElementsAre;

// Reads the store afresh on each call, so a second call shows what an earlier object saved and not
// what it merely holds in memory.
GameData Loaded() {
    GameData data;
    data.LoadData_Preferences(false);
    return data;
}

// Holds for the default secrets.
TEST_F(SaveDataTest, TheStoredFormNeverChanges) {
    // The prefix is part of the key: with encryption off, "isSfx" is found under "Game.isSfx"
    // below. It has to be set before the value is written.
    Prefs::PrefixKey = "Game";
    Prefs::SetInt("MyGold", 100);
    // Key and text are spelled out because players' stored values depend on both. If a change to
    // the prefix, hash or cipher breaks this line, values stored before that change can no longer
    // be read.
    EXPECT_EQ(Preferences::GetString("457fce042a847be4eba9f5f557f94e3a"),
              "gMGPlNKokms2R2nnXsVZbOlyb+ybwMN9H4NCJkKs1SdzcauK3UdyehE/u0nr4rGU");

    Prefs::Encryption = false;
    Prefs::SetBool("isSfx", true);
    EXPECT_EQ(Preferences::GetString("Game.isSfx"), "True");
}

TEST_F(SaveDataTest, ADamagedValueReadsAsAbsent) {
    Prefs::SetInt("MyGold", 100);
    // One value has been stored, so the first key is that value's key, whatever its hidden form
    // looks like.
    const std::string key = Storage::Current().PreferenceValues.Keys().at(0);
    const std::string sound = Preferences::GetString(key);
    // Each case gets further than a plain decoding error would: "====" is padding alone, 20
    // characters give 15 bytes, and 43 characters with one "=" have the length of 32 bytes. The
    // last two decrypt well, but "short" has no room for a hash, and "999" carries the hash of
    // "100".
    const std::string cases[] = {"not Base64!!",          "====",
                                 sound.substr(0, 20),     sound.substr(0, 43) + "=",
                                 Prefs::Encrypt("short"), Prefs::Encrypt("999" + Prefs::MakeHash("100"))};
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        Preferences::SetString(key, stored);
        // The default is -1 because neither the stored 100 nor a plain 0 could be mistaken for it.
        EXPECT_EQ(Prefs::GetInt("MyGold", -1), -1);
        EXPECT_FALSE(Prefs::Has("MyGold"));
    }
}

TEST_F(SaveDataTest, AValueThatDoesNotFitGivesTheDefault) {
    // This is the largest 64-bit number. Cut down to 32 bits it would turn into -1, so GetInt has
    // to notice the overflow and return the 5 it was given. As a bool the text means nothing, and
    // the default stands again.
    Prefs::SetString("value", "9223372036854775807");
    EXPECT_EQ(Prefs::GetLong("value"), INT64_MAX);
    EXPECT_EQ(Prefs::GetInt("value", 5), 5);
    EXPECT_TRUE(Prefs::GetBool("value", true));
    // An empty text counts as no value, even though it was stored.
    Prefs::SetString("value", "");
    EXPECT_EQ(Prefs::GetString("value", "default"), "default");
}

TEST_F(SaveDataTest, ANewPlayerStartsAtLevelOne) {
    const GameData data = Loaded();
    EXPECT_EQ(data.CurrentLevel, 1);
    EXPECT_TRUE(data.IsFirstPlay && data.Bg_Snd && data.Effect_Snd && data.Notification == 1);
    EXPECT_THAT(data.MyBoostItemCounts, ElementsAre(0, 0, 0));
    EXPECT_EQ(ToJson(data.SSD_GetData(1)), ToJson(SSD()));
    // Loading a new player must not write: the defaults live in the object until something is
    // saved.
    EXPECT_THAT(Storage::Current().PreferenceValues.Keys(), testing::IsEmpty());
}

// Changes one field at a time, saves, loads and compares the whole object. If two fields shared a
// key, one would overwrite the other and the comparison would fail under the name of the changed
// field.
TEST_F(SaveDataTest, EveryFieldIsStoredUnderAKeyOfItsOwn) {
    const Json fresh = ToJsonValue(Loaded());
    for (const auto& [name, value] : fresh.AsObject()) {
        if (!value.IsBool() && !value.IsInteger()) {
            continue;
        }
        // Starting from the fresh values also undoes the previous round, since the store is not
        // emptied in between and the save writes the other fields back.
        Json changed = fresh;
        changed[name] = value.IsBool() ? Json(!value.AsBool()) : Json(77);
        FromJson<GameData>(changed.Dump()).SaveData_Preferences(true);
        // ReviewImpression is the exception: a change to it does not come back from the store, so
        // the fresh object is expected.
        EXPECT_EQ(ToJson(Loaded()), (name == "ReviewImpression" ? fresh : changed).Dump()) << name;
    }
}

TEST_F(SaveDataTest, ACloudLoadSetsTheStarsAndKeepsTheOtherStatistics) {
    Loaded().SSD_Save(2, {.BestScore = 9000, .BestStarCount = 1, .TotalPlayCount = 4});
    // BestStartData has one digit per level, starting at level 1: "230" means 2, 3 and 0 stars.
    // Level 2 therefore goes from 1 star to 3, while its score of 9000 and its 4 plays stay. The
    // item list has one entry and is filled up with zeros to three.
    auto restored = FromJson<GameData>(R"({"BestStartData": "230", "CurrentLevel": 3, "MyPowerItemCounts": [5]})");
    restored.SaveData_Preferences(true);

    GameData data = Loaded();
    EXPECT_EQ(ToJson(data.SSD_GetData(2)), ToJson(SSD{.BestScore = 9000, .BestStarCount = 3, .TotalPlayCount = 4}));
    EXPECT_THAT(data.MyPowerItemCounts, ElementsAre(5, 0, 0));

    data.SSD_Save(3, {.BestStarCount = 1});
    // Loading with true brings the digits in line with the statistics: the star just saved for
    // level 3 turns "230" into "231".
    data.LoadData_Preferences(true);
    EXPECT_EQ(data.BestStartData, "231");
}

TEST_F(SaveDataTest, BestStarsOnlyRiseAndAreStoredUpToTheLevelPlayed) {
    GameData data = Loaded();
    data.SSD_Save(1, {.BestStarCount = 2});
    data.SetBestStarCount(3, 3, true);
    data.SetBestStarCount(4, 1, true);
    data.SetBestStarCount(3, 1, false);
    // Level 1 has its 2 from the statistics, level 2 has none and gives 0, and level 3 keeps 3
    // against the later 1. Level 4 has no digit in the loaded text.
    EXPECT_EQ(Loaded().BestStartData, "203");
}

TEST_F(SaveDataTest, ALostCurrentLevelIsFoundFromTheStatistics) {
    Loaded().SSD_Save(3, {});
    // The text cannot be parsed, yet its key still shows that level 12 was reached, which beats
    // the sound record of level 3.
    Prefs::SetString("Level_12", "{broken");
    Prefs::SetInt("CurrentLevel", 0);
    EXPECT_EQ(Loaded().CurrentLevel, 12);
    // The level found is also written back, so this load does change the store.
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 12);

    EXPECT_FALSE(Loaded().SSD_Load(12));
    // One error in all: the search for the level went by the key and did not complain about the
    // broken text.
    EXPECT_EQ(TakeErrors("error Load Data!!!!!!!!!!!!!!Level_12"), 1);
}

TEST_F(SaveDataTest, ANumberThatNoPlayerCanHaveIsSaidSoAndNotUsed) {
    const LogReader warnings(LogLevel::Warning);
    Prefs::SetInt("MyGold", -50);
    Prefs::SetInt("MyBoostItem_1", -2);
    Prefs::SetInt("StarBoxRewardIndex", -1);
    Prefs::SetString("MyStar", "many");
    // A good value between bad ones: it must survive at index 2 while its neighbour falls back to
    // 0.
    Prefs::SetInt("MyPowerItem_2", 4);
    Prefs::SetInt("MyAccumulateStar", 40);
    Prefs::SetString("BestStartData", "2931");
    // One byte of the stored text is changed.
    const std::string key = Prefs::StoredKey("MyAccumulateStar");
    std::string stored = Preferences::GetString(key);
    // Swapping in A or B makes sure the character really changes and is still a Base64 one, so the
    // damage has to be noticed after decoding.
    stored.at(2) = stored.at(2) == 'A' ? 'B' : 'A';
    Preferences::SetString(key, stored);

    GameData data = Loaded();
    EXPECT_EQ(data.MyGold, 0);
    EXPECT_EQ(data.MyStar, 0);
    EXPECT_EQ(data.MyAccumulateStar, 0);
    EXPECT_EQ(data.StarBoxRewardIndex, 0);
    EXPECT_THAT(data.MyBoostItemCounts, ElementsAre(0, 0, 0));
    EXPECT_THAT(data.MyPowerItemCounts, ElementsAre(0, 0, 4));
    // A level has three stars at most; the statistics of the level stand for a digit beyond.
    data.SSD_Save(2, {.BestStarCount = 1});
    // From "2931" the digits 2 and 3 are used as they are; the 9 of level 2 gives way to the 1
    // star saved above.
    EXPECT_THAT(std::vector({data.GetBestStarCount(1), data.GetBestStarCount(2), data.GetBestStarCount(3)}),
                ElementsAre(2, 1, 3));
    for (const char* field : {"MyGold", "MyBoostItem_1", "StarBoxRewardIndex", "MyStar", "MyAccumulateStar"}) {
        // The space ends the field name, so a longer name with the same beginning is not counted.
        EXPECT_EQ(warnings.Count(fmt::format("{} ", field)), 1) << field;
    }
}

TEST(Encrypt, GivesBackWhatItWasGiven) {
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end. The zero at the other end must not be taken for padding.
    const std::string bytes("\0bytes that end in zero\0", 24);
    EXPECT_EQ(Encrypt::DecryptByteArray(Encrypt::EncryptByteArray(bytes).value()), bytes);
    EXPECT_FALSE(Encrypt::EncryptByteArray(""));
    EXPECT_FALSE(Encrypt::DecryptByteArray("no whole block"));

    const std::string cipher = Encrypt::EncryptString("사탕 and 🍬", "pass");
    EXPECT_EQ(Encrypt::DecryptString(cipher, "pass"), "사탕 and 🍬");
    // A wrong password throws, whereas the byte functions above answer bad input with no value.
    EXPECT_THROW(Encrypt::DecryptString(cipher, "other"), crypto::Error);
}

} // namespace
} // namespace palq
