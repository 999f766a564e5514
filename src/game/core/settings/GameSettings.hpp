#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Json.hpp"
#include "game/core/level/ItemType.hpp"
#include "game/core/level/PanelType.hpp"

namespace palq {

PALQ_ENUM(RainbowDisplayType, Missile, Laser);

struct PanelFlag {
    PanelType Type{};
    bool Use = false;

    PALQ_JSON_FIELDS(Type, Use)
};

struct ItemFlag {
    ItemType Type{};
    bool Use = false;

    PALQ_JSON_FIELDS(Type, Use)
};

/// What a new player is given.
struct PlayFirstOptions {
    bool AutoStartFirstLevel = true;
    bool GiveCashItems = true;
    int GiveCashItemsCount = 3;
    bool AdFreeAlarmDisable = true;
    int AdFreeAlaramDisableDays = 2;

    PALQ_JSON_FIELDS(AutoStartFirstLevel, GiveCashItems, GiveCashItemsCount, AdFreeAlarmDisable,
                     AdFreeAlaramDisableDays)
};

struct HotTimeOptions {
    int StartHour = 0;
    int EndHour = 24;
    bool DailyReward = true;
    bool SuperSaleTime = false;

    PALQ_JSON_FIELDS(StartHour, EndHour, DailyReward, SuperSaleTime)
};

struct BannerAdOptions {
    bool Use = false;
    /// The banner lies over the screen instead of taking room from it.
    bool Overlay = false;

    PALQ_JSON_FIELDS(Use, Overlay)
};

struct ReviewRequestCondition {
    int DaysUntilRequest = 0;
    int DaysReminding = 20;
    int MinimalLevelUntilRequest = 24;
    int MinimalLastGetStarCountUntilRequest = 3;

    PALQ_JSON_FIELDS(DaysUntilRequest, DaysReminding, MinimalLevelUntilRequest, MinimalLastGetStarCountUntilRequest)
};

/// The switches and numbers of the game's rules. All share the one asset, and remote configuration changes it in place.
class GameSettings : public Asset {
public:
    /// Whether the level editor may place the kind; true for one that is not listed.
    bool IsUsablePanel(PanelType type) const;
    bool IsUsableItem(ItemType type) const;

    std::string DeveloperDescription;
    std::vector<PanelFlag> Panels;
    std::vector<ItemFlag> Items;
    // The spawn lines that the level editor offers.
    bool MysteryDrop = true;
    bool ChameleonDrop = true;
    bool KeyDrop = true;
    bool ClamDrop = true;

    bool UseCashItemUnlockLevel = true;
    /// The level from which each power item can be used.
    std::vector<int> CashItemUnlockLevels;
    bool UseAdsFreeAlarm = true;
    int AdsFreeAlarmStartLevel = 11;
    palq::RainbowDisplayType RainbowDisplayType = palq::RainbowDisplayType::Missile;
    palq::PlayFirstOptions PlayFirstOptions;
    float SpecialPackageAppearanceLevel = 0;
    bool GameShare = false;
    bool UseHotTime = true;
    palq::HotTimeOptions HotTimeOptions;
    int GameContinueByAdsMaxLevel = 20;
    int GameContinueByAdsMaxFailCount = 2;
    bool UseTutorial = false;
    std::string DataSetName = "A";
    /// Scales every level's moves.
    std::int64_t LimitMovePercent = 100;
    int AdRewardMultipleWhenResultPopup = 10;
    bool UseGoldBox = false;
    std::int64_t AutoImpressionAdsStartLevel = 12;
    /// In seconds, like the other durations.
    double AutoImpressionAdsDuration = 120;
    double NativeAdsRefreshDuration = 200;
    int UsableMaxLevel = 400;
    int MoveLeftWarningCount = 5;
    BannerAdOptions BannerAdOptionsInLobby;
    BannerAdOptions BannerAdOptionsInLevel;
    BannerAdOptions BannerAdOptionsInLuckyWheel;
    bool UseReviewRequest = true;
    bool UseReviewApi = false;
    bool ExposeUnhappySelection = false;
    palq::ReviewRequestCondition ReviewRequestCondition;

    // The values in force. They start as the authored ones; remote configuration and development options overwrite
    // them.
    std::int64_t DynamicAutoImpressionAdsStartLevel = 12;
    double DynamicAutoImpressionAdsDuration = 120;
    double DynamicNativeAdsRefreshDuration = 200;

    PALQ_JSON_FIELDS(DeveloperDescription, Panels, Items, MysteryDrop, ChameleonDrop, KeyDrop, ClamDrop,
                     UseCashItemUnlockLevel, CashItemUnlockLevels, UseAdsFreeAlarm, AdsFreeAlarmStartLevel,
                     RainbowDisplayType, PlayFirstOptions, SpecialPackageAppearanceLevel, GameShare, UseHotTime,
                     HotTimeOptions, GameContinueByAdsMaxLevel, GameContinueByAdsMaxFailCount, UseTutorial, DataSetName,
                     LimitMovePercent, AdRewardMultipleWhenResultPopup, UseGoldBox, AutoImpressionAdsStartLevel,
                     AutoImpressionAdsDuration, NativeAdsRefreshDuration, UsableMaxLevel, MoveLeftWarningCount,
                     BannerAdOptionsInLobby, BannerAdOptionsInLevel, BannerAdOptionsInLuckyWheel, UseReviewRequest,
                     UseReviewApi, ExposeUnhappySelection, ReviewRequestCondition)

private:
    void OnEnable() override;
};

} // namespace palq
