#pragma once

#include <array>
#include <string>

#include "engine/core/Enum.hpp"

namespace palq {

// One record for each table in assets/Table. The members are in the order of the columns.

/// "text"
struct LocalizingT {
    int index = 0;
    std::string Ko, En, Ja, ZhHant, ZhHans, De, Fr, Id, Pt, Ru, Hi, Pl, Ar, Th, Es;
};

/// "gold_boxes": a box on the world map.
struct GoldBox {
    int Index = 0;
    int Level = 0;
    int RewardGold = 0;
};

/// "star_boxes": a box that is opened with stars.
struct StarBox {
    int Index = 0;
    int RequireStar = 0;
    int RewardGoldAmount = 0;
    int RandomRewardCount = 0;
};

/// "shop_products"
struct ShopProductData {
    int Index = 0;
    std::string ProductId;
    /// As it is shown.
    std::string Price;
    int Gold = 0;
    int SaleGold = 0;
};

/// "daily_rewards"
struct DailyReward {
    int index = 0;
    int type = 0;
    int reward = 0;
};

/// "missions"
struct MissionGold {
    int index = 0;
    int theme = 0;
    int rewardgold = 0;
    std::array<int, 3> item{};
};

/// "inventory_items": an amount of gold, a price or a reward, which the game finds by its row.
struct InventoryItemData {
    int index = 0;
    std::string type;
    int typeindex = 0;
    std::string Name;
    int Gold = 0;
};

PALQ_ENUM(AchievementType, Level, Star, Combo, Score);

/// "achievements"
struct GPGSAchivement {
    int index = 0;
    int point = 0;
    AchievementType type = AchievementType::Level;
    int value = 0;
};

/// "coupons"
struct CouponData {
    std::string num;
    int value = 0;
};

/// "free_rewards"
struct FreeRewardData {
    int Index = 0;
    /// In seconds.
    int CoolTime = 0;
    int RewardGold = 0;
    std::string RewardPowerItem;
    int RewardPowerItemCount = 0;
    std::string RewardBoostItem;
    int RewardBoostItemCount = 0;
};

/// "lucky_wheel_rewards": one sector of one wheel. A row may end after its third column.
struct LuckyWheelRewardData {
    int WheelLevel = 0;
    int WheelSector = 0;
    /// In seconds.
    int SpinCoolTime = 0;
    int RewardGold = 0;
    std::string RewardPowerItem;
    int RewardPowerItemCount = 0;
    std::string RewardBoostItem;
    int RewardBoostItemCount = 0;
};

/// "lucky_wheel_costs"
struct LuckyWheelCostData {
    int WheelLevel = 0;
    std::string SpinType;
    int Cost = 0;
};

/// "package_products"
struct PackageProductData {
    int Index = 0;
    std::string ProductId;
    int IsRepurchasable = 0;
    /// In dollars, without the sign.
    std::string Price;
    int Gold = 0;
    int MovePlusItemCount = 0;
    int LineCandyItemCount = 0;
    int BombDropItemCount = 0;
    int HammerItemCount = 0;
    int BombItemCount = 0;
    int RainbowItemCount = 0;
    /// An index into the text table.
    int TitleLanguageCode = 0;
};

/// Has no table at present.
struct GateWay {
    int index = 0;
    int level = 0;
    int needstar = 0;
    int theme = 0;
};

} // namespace palq
