#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.hpp"

namespace palq {

/// The player's statistics of one level.
struct SSD {
    int BestScore = 0;
    int BestStarCount = 0;
    /// Matches finished: cleared, failed or given up.
    int TotalPlayCount = 0;
    int TotalClearCount = 0;
    /// Failures since the last clear.
    int ExtremeFailureCount = 0;
    int TotalFailureCount = 0;

    void Init() { *this = {}; }
    void Copy(const SSD& other) { *this = other; }

    PALQ_JSON_FIELDS(BestScore, BestStarCount, TotalPlayCount, TotalClearCount, ExtremeFailureCount, TotalFailureCount)
};

/// The player's progress. Each field has a key of its own in PlayerPrefsModel, which the owner of that value writes as
/// it changes; the cloud save sends the whole record as JSON.
class GameData {
public:
    /// The kinds of power item, which are used in a match.
    static constexpr int MaxCashItemCount = 3;
    /// The kinds of booster, which are chosen before one.
    static constexpr int MaxBoostItemCount = 3;

    /// The most levels that a world has, and so the highest whose statistics are looked for.
    static constexpr int kMostLevels = 65535;

    /// Before a cloud save, BestStartData is gathered from the statistics of the levels up to the current one. A
    /// stored number that cannot be the player's is said so and not used: a CurrentLevel below 1 or beyond the one
    /// after the last is found again from the levels' statistics, and a count below zero is taken as zero.
    void LoadData_Preferences(bool isGoogleSave);
    /// Stores the whole record, as after a cloud load, and flushes the store.
    void SaveData_Preferences(bool isGoogleLoad);

    /// Lowers each amount that is above its cap (AmountCaps.hpp) to the cap, as a store or a saved game that was
    /// edited, or written before there were caps, may hold one. Loading does it.
    void CapAmounts();

    /// Takes rows that a store or a saved game from another version of the tables holds outside them as the first.
    void KeepRowsInTables(int freeRewardRows);

    /// All zeros for a level that has no statistics.
    SSD SSD_GetData(int level) const;
    std::optional<SSD> SSD_Load(int level) const;
    void SSD_Save(int level, const SSD& statistics) const;

    int GetBestStarCount(int level);
    /// Never lowers the best. Unless `isGoogleLoad`, also stores BestStartData anew, for the levels up to this one.
    void SetBestStarCount(int level, int starCount, bool isGoogleLoad);

    /// The world's last level. The game model sets it before loading.
    int LastWorldLevel = kMostLevels;

    /// A cache, by level number.
    std::map<int, int> BestStars;
    /// One digit for each level from the first: its best star count.
    std::string BestStartData;
    int MyGold = 0;
    /// Stars that have not been spent on star boxes.
    int MyStar = 0;
    int MyAccumulateStar = 0;
    int StarBoxRewardIndex = 0;
    std::vector<int> MyPowerItemCounts;
    std::vector<int> MyBoostItemCounts;
    int CurrentLevel = 0;
    bool IsFirstPlay = false;
    std::string DisplayName;
    bool IsAdsFree = false;
    int AdsFreeAlarmDisplayCount = 0;
    std::int64_t FreeRewardTime = 0;
    int FreeRewardNowIndex = 0;
    std::int64_t LuckyWheelRewardTime = 0;
    std::int64_t LuckyWheelRewardAlarmTime = 0;
    bool ReviewImpression = false;
    bool ReviewResponse = false;
    bool ShareChecked = false;
    bool BeforeSuperSale = false;
    int AcvLevelIndex = 0;
    int AcvStarIndex = 0;
    int AcvComboIndex = 0;
    int AcvScoreIndex = 0;
    int MyBestScore = 0;
    int MyBestConsecutiveVictories = 0;
    bool Bg_Snd = false;
    bool Effect_Snd = false;
    int Notification = 0;
    bool PackageItemBoughtSpecial1 = false;
    bool PackageItemBoughtSpecial2 = false;
    bool PackageItemBoughtSpecial3 = false;
    bool PackageItemBoughtSpecial4 = false;
    bool PackageItemBoughtSpecial5 = false;
    bool PackageItemBoughtSpecial6 = false;
    bool PackageItemBoughtSpecial7 = false;
    bool PackageItemBoughtSpecial8 = false;
    /// yyyymmdd.
    int LastHotTimeDay = 0;
    bool GetHotTimeRewarded = false;
    bool ItemTutorial1 = false;
    bool ItemTutorial2 = false;
    bool ItemTutorial3 = false;

    PALQ_JSON_FIELDS(BestStars, BestStartData, MyGold, MyStar, MyAccumulateStar, StarBoxRewardIndex, MyPowerItemCounts,
                     MyBoostItemCounts, CurrentLevel, IsFirstPlay, DisplayName, IsAdsFree, AdsFreeAlarmDisplayCount,
                     FreeRewardTime, FreeRewardNowIndex, LuckyWheelRewardTime, LuckyWheelRewardAlarmTime,
                     ReviewImpression, ReviewResponse, ShareChecked, BeforeSuperSale, AcvLevelIndex, AcvStarIndex,
                     AcvComboIndex, AcvScoreIndex, MyBestScore, MyBestConsecutiveVictories, Bg_Snd, Effect_Snd,
                     Notification, PackageItemBoughtSpecial1, PackageItemBoughtSpecial2, PackageItemBoughtSpecial3,
                     PackageItemBoughtSpecial4, PackageItemBoughtSpecial5, PackageItemBoughtSpecial6,
                     PackageItemBoughtSpecial7, PackageItemBoughtSpecial8, LastHotTimeDay, GetHotTimeRewarded,
                     ItemTutorial1, ItemTutorial2, ItemTutorial3)

private:
    void LoadCurrentLevel();
};

} // namespace palq
