/*
 * Moves the player's record between the fields of GameData and the preferences. Tables of keys and
 * fields drive both loading and saving, while CurrentLevel, the item counts and the stars have
 * code of their own. Stars live in three places: the statistics of each level, the BestStars map
 * that caches them, and BestStartData, a string with one digit for each level. Loading replaces
 * impossible numbers and then caps the amounts; a CurrentLevel that cannot be used is worked out
 * again from the statistics.
 */
#include "game/core/save/GameData.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/time/StoredTicks.hpp"

namespace palq {
namespace {

using Prefs = PlayerPrefsModel;

/// Before the level's number, the key of its statistics.
constexpr const char* sd_key = "Level_";
constexpr const char* kPowerItemKey = "MyPowerItem_";
constexpr const char* kBoostItemKey = "MyBoostItem_";

// Ties a preference key to the field it fills and to the value used when nothing is stored.
// LoadData_Preferences and SaveData_Preferences both walk the tables of these, so a new row is
// loaded and saved without more code. Changing a key cuts players off from what they have stored
// under it.
template <class T>
struct Stored {
    const char* key;
    T GameData::* field;
    T fallback{};
};

// A row without a third value falls back to 0. CurrentLevel is left out because LoadCurrentLevel
// checks its range and can rebuild it.
constexpr Stored<int> kNumbers[] = {
    {"MyGold", &GameData::MyGold},
    {"MyStar", &GameData::MyStar},
    {"MyAccumulateStar", &GameData::MyAccumulateStar},
    {"StarBoxRewardIndex", &GameData::StarBoxRewardIndex},
    {"AdFreePopupCount", &GameData::AdsFreeAlarmDisplayCount},
    {"FreeRewardNowIndex", &GameData::FreeRewardNowIndex},
    {"AcvLevelIndex", &GameData::AcvLevelIndex},
    {"AcvStarIndex", &GameData::AcvStarIndex},
    {"AcvComboIndex", &GameData::AcvComboIndex},
    {"AcvScoreIndex", &GameData::AcvScoreIndex},
    {"MyBestScore", &GameData::MyBestScore},
    {"MyBestConsecutiveVictories", &GameData::MyBestConsecutiveVictories},
    {"notification", &GameData::Notification, 1},
    {"LastHotTimeDay", &GameData::LastHotTimeDay},
};

constexpr Stored<std::int64_t> kTimes[] = {
    {"FreeRewardTime", &GameData::FreeRewardTime},
    {"LuckyWheelRewardTime", &GameData::LuckyWheelRewardTime},
    {"LuckyWheelRewardAlarmTime", &GameData::LuckyWheelRewardAlarmTime},
};

constexpr Stored<bool> kFlags[] = {
    {"IsFirstPlay", &GameData::IsFirstPlay, true},
    {"IsAdsFree", &GameData::IsAdsFree},
    {"ReviewResponse", &GameData::ReviewResponse},
    {"ShareChecked", &GameData::ShareChecked},
    {"BeforeSuperSale", &GameData::BeforeSuperSale},
    {"isMusic", &GameData::Bg_Snd, true},
    {"isSfx", &GameData::Effect_Snd, true},
    {"PackageItemBoughtSpecial1", &GameData::PackageItemBoughtSpecial1},
    {"PackageItemBoughtSpecial2", &GameData::PackageItemBoughtSpecial2},
    {"PackageItemBoughtSpecial3", &GameData::PackageItemBoughtSpecial3},
    {"PackageItemBoughtSpecial4", &GameData::PackageItemBoughtSpecial4},
    {"PackageItemBoughtSpecial5", &GameData::PackageItemBoughtSpecial5},
    {"PackageItemBoughtSpecial6", &GameData::PackageItemBoughtSpecial6},
    {"PackageItemBoughtSpecial7", &GameData::PackageItemBoughtSpecial7},
    {"PackageItemBoughtSpecial8", &GameData::PackageItemBoughtSpecial8},
    {"GetHotTimeRewarded", &GameData::GetHotTimeRewarded},
    {"ItemTutorial1", &GameData::ItemTutorial1},
    {"ItemTutorial2", &GameData::ItemTutorial2},
    {"ItemTutorial3", &GameData::ItemTutorial3},
};

std::string Numbered(const char* key, int number) {
    return key + std::to_string(number);
}

/// A number that no player can have, below zero or unreadable, is never used: it is said so, and replaced.
int LoadCount(const std::string& key, int fallback) {
    const std::string text = Prefs::GetSecurityValue(key);
    const std::optional<int> stored = ParseInt(text);
    // A key that was never stored gives the fallback without a warning. With a fallback of 1, a
    // stored "abc" gives 1 with a warning, but "-4" gives 0.
    if (!stored && (!text.empty() || Prefs::IsStored(key))) {
        Log::Warning("GameData::LoadData_Preferences: {} cannot be read, and is taken as {}", key, fallback);
    } else if (stored && *stored < 0) {
        Log::Warning("GameData::LoadData_Preferences: {} is {}, which no player can have, and is taken as 0", key,
                     *stored);
        return 0;
    }
    return stored.value_or(fallback);
}

std::vector<int> LoadCounts(const char* key, int kinds) {
    std::vector<int> counts(kinds);
    for (int kind = 0; kind < kinds; ++kind) {
        // Kinds count from 0, so the third power item is under "MyPowerItem_2".
        counts[kind] = LoadCount(Numbered(key, kind), 0);
    }
    return counts;
}

/// A restored list may be short.
void SaveCounts(const char* key, int kinds, std::vector<int>& counts) {
    // Missing kinds become 0, in the caller's list too; without this the loop would read past the
    // end of a short list.
    counts.resize(kinds);
    for (int kind = 0; kind < kinds; ++kind) {
        Prefs::SetInt(Numbered(key, kind), counts[kind]);
    }
}

/// Where the statistics of the levels put the player: on the level after the highest that was cleared, or on a higher
/// one that was played; on the first without any. Statistics that cannot be read count as a level played.
int LevelOfStatistics(int lastLevel) {
    // Going down from the top, the first level with a record decides. If that is level 7, the
    // result is 8 when it was cleared and 7 when it was only played.
    for (int level = lastLevel; level > 0; --level) {
        const std::string key = Numbered(sd_key, level);
        if (!Prefs::Has(key)) {
            continue;
        }
        try {
            const SSD statistics = FromJson<SSD>(Prefs::GetString(key));
            // Stars alone also count as a clear, since SaveData_Preferences can write stars into a
            // record that has no clear count.
            return statistics.TotalClearCount > 0 || statistics.BestStarCount > 0 ? level + 1 : level;
        } catch (const JsonError&) {
            return level;
        }
    }
    return 1;
}

/// The stars that a digit of BestStartData stands for; nothing for a digit that no level can earn.
std::optional<int> StarsOf(char digit) {
    // Hides the constant of the same name in AmountCaps.hpp, which caps the stars a player holds,
    // not those of one level.
    constexpr int kMostStars = 3;
    // The length of 1 is needed because a lone char has no terminator. '3' gives 3, while '4' and
    // 'x' give nothing.
    const std::optional<int> stars = ParseInt({&digit, 1});
    return stars && *stars <= kMostStars ? stars : std::nullopt;
}

std::string StatisticsKey(std::string_view operation, int level) {
    constexpr int kLastWorldLevel = 10000;
    // This only logs: the key is returned all the same, and the caller goes on with it.
    if (level > kLastWorldLevel) {
        Log::Error("{} : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!", operation);
    }
    return Numbered(sd_key, level);
}

} // namespace

void GameData::LoadData_Preferences(bool isGoogleSave) {
    // With isGoogleSave the digits are built from the statistics, up to the CurrentLevel held
    // before this call, as the stored one is read only further down. Otherwise the stored digits
    // fill BestStars.
    if (isGoogleSave) {
        BestStartData.clear();
        for (int level = 1; level <= CurrentLevel; ++level) {
            BestStartData += std::to_string(SSD_GetData(level).BestStarCount);
        }
    } else {
        BestStartData = Prefs::GetString("BestStartData");
        for (int index = 0; index < std::ssize(BestStartData); ++index) {
            // The digit at index n - 1 belongs to level n: "302" gives level 1 three stars, level
            // 2 none and level 3 two. A digit that StarsOf refuses is passed over.
            if (const std::optional<int> stars = StarsOf(BestStartData[index])) {
                SetBestStarCount(index + 1, *stars, true);
            }
        }
    }

    for (const auto& [key, field, fallback] : kNumbers) {
        this->*field = LoadCount(key, fallback);
    }
    for (const auto& [key, field, fallback] : kTimes) {
        this->*field = StoredTicks::Get(key, fallback);
    }
    for (const auto& [key, field, fallback] : kFlags) {
        this->*field = Prefs::GetBool(key, fallback);
    }
    MyPowerItemCounts = LoadCounts(kPowerItemKey, MaxCashItemCount);
    MyBoostItemCounts = LoadCounts(kBoostItemKey, MaxBoostItemCount);
    DisplayName = Prefs::GetString("DisplayName");
    // Only the review request writes this one.
    ReviewImpression = Prefs::GetBool("ReviewImpression");

    LoadCurrentLevel();
    // Has to follow the loads above, which would overwrite the capped amounts.
    CapAmounts();
}

void GameData::LoadCurrentLevel() {
    const std::string text = Prefs::GetSecurityValue("CurrentLevel");
    const std::optional<int> stored = ParseInt(text);
    // One past LastWorldLevel is valid: it is what LevelOfStatistics gives once the last level is
    // cleared.
    if (stored && *stored >= 1 && *stored <= LastWorldLevel + 1) {
        CurrentLevel = *stored;
        return;
    }
    CurrentLevel = LevelOfStatistics(LastWorldLevel);
    // A new player has neither a level nor statistics, and nothing is stored for him yet.
    if (!Prefs::IsStored("CurrentLevel") && CurrentLevel == 1) {
        return;
    }
    // Tells three cases apart: no stored key, a stored value that reads as empty, and a text that
    // is no number or is out of range, such as "0".
    const std::string fault = !Prefs::IsStored("CurrentLevel") ? "is missing"
                              : text.empty()                   ? "cannot be read"
                                                               : fmt::format("{} cannot be the player's", text);
    Log::Warning("GameData::LoadData_Preferences: the stored CurrentLevel {}; the statistics of the levels give {}",
                 fault, CurrentLevel);
    // Stored at once, so that the next load finds a level in range and need not search the
    // statistics again.
    Prefs::SetInt("CurrentLevel", CurrentLevel);
}

void GameData::SaveData_Preferences(bool /*isGoogleLoad*/) {
    for (int index = 0; index < std::ssize(BestStartData); ++index) {
        // The record carries only the stars, so the scores and counts kept here stay.
        SSD statistics = SSD_GetData(index + 1);
        // A digit that StarsOf refuses leaves the level's own count: with "3x1", level 2 keeps the
        // stars it has.
        statistics.BestStarCount = StarsOf(BestStartData[index]).value_or(statistics.BestStarCount);
        SetBestStarCount(index + 1, statistics.BestStarCount, true);
        Log::Debug("GameDataModel::SaveData: star: index : {}", index);
        SSD_Save(index + 1, statistics);
        Log::Debug("GameDataModel::SaveData: level: index : {}", index);
    }
    Prefs::SetString("BestStartData", BestStartData);

    SaveCounts(kPowerItemKey, MaxCashItemCount, MyPowerItemCounts);
    Log::Debug("GameDataModel::SaveData: Set power items");
    SaveCounts(kBoostItemKey, MaxBoostItemCount, MyBoostItemCounts);
    Log::Debug("GameDataModel::SaveData: Set boost items");

    Prefs::SetInt("CurrentLevel", CurrentLevel);
    for (const Stored<int>& number : kNumbers) {
        Prefs::SetInt(number.key, this->*number.field);
    }
    for (const Stored<std::int64_t>& time : kTimes) {
        StoredTicks::Set(time.key, this->*time.field);
    }
    for (const Stored<bool>& flag : kFlags) {
        Prefs::SetBool(flag.key, this->*flag.field);
    }
    // An empty name is not written, so a name stored earlier stays.
    if (!DisplayName.empty()) {
        Prefs::SetString("DisplayName", DisplayName);
    }
    // Comes after all the writes above, so that it covers them.
    Prefs::Save();
    Log::Info("GameDataModel::SaveData: save completed");
}

// Cuts only from above, since LoadCount has already turned negative numbers into 0. A stored count
// of 1500 for an item becomes 999.
void GameData::CapAmounts() {
    MyGold = std::min(MyGold, kMostGold);
    MyStar = std::min(MyStar, kMostStars);
    MyAccumulateStar = std::min(MyAccumulateStar, kMostStars);
    MyBestScore = std::min(MyBestScore, kMostScore);
    for (std::vector<int>* counts : {&MyPowerItemCounts, &MyBoostItemCounts}) {
        for (int& count : *counts) {
            count = std::min(count, kMostItems);
        }
    }
}

void GameData::KeepRowsInTables(int freeRewardRows) {
    // With 5 rows, 4 stays and 5 becomes 0; with no rows, every index becomes 0.
    if (FreeRewardNowIndex < 0 || FreeRewardNowIndex >= freeRewardRows) {
        Log::Warning("GameData: FreeRewardNowIndex {} is not one of the {} free rewards, and is taken as 0",
                     FreeRewardNowIndex, freeRewardRows);
        FreeRewardNowIndex = 0;
    }
    // Past the last box is the last box; below the first is the first.
    StarBoxRewardIndex = std::max(StarBoxRewardIndex, 0);
}

// A level without a record gives a default SSD, so callers that must tell the two apart use
// SSD_Load.
SSD GameData::SSD_GetData(int level) const {
    return GameDataSystem::LoadFromPreferences<SSD>(StatisticsKey("GetData", level)).value_or(SSD());
}

std::optional<SSD> GameData::SSD_Load(int level) const {
    return GameDataSystem::LoadFromPreferences<SSD>(StatisticsKey("Load", level));
}

void GameData::SSD_Save(int level, const SSD& statistics) const {
    GameDataSystem::SaveToPreferences(StatisticsKey("Save", level), statistics);
}

int GameData::GetBestStarCount(int level) {
    // The statistics are read only the first time a level is asked for. SSD_Save does not touch
    // BestStars, so a new best has to come in through SetBestStarCount as well.
    if (!BestStars.contains(level)) {
        BestStars[level] = SSD_GetData(level).BestStarCount;
    }
    return BestStars[level];
}

void GameData::SetBestStarCount(int level, int starCount, bool isGoogleLoad) {
    // try_emplace leaves an existing entry alone, and the line after it raises that entry only if
    // starCount is higher.
    int& best = BestStars.try_emplace(level, starCount).first->second;
    best = std::max(best, starCount);
    // The loops over BestStartData pass true to return here; going on would clear the string while
    // they walk it.
    if (isGoogleLoad) {
        return;
    }
    BestStartData.clear();
    for (int number = 1; number <= level; ++number) {
        BestStartData += std::to_string(GetBestStarCount(number));
    }
    Prefs::SetString("BestStartData", BestStartData);
}

} // namespace palq
