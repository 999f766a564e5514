#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/settings/ApplicationDataLocation.hpp"
#include "game/core/tables/Language.hpp"
#include "game/core/tables/TableRows.hpp"

namespace palq {

/// Holds the game's tables, and the language in which it speaks.
class TableDatabaseSystem {
public:
    using Language = palq::Language;

    /// The code of each Language.
    static constexpr std::array<std::string_view, 15> LanguageKinds{
        "ko", "en", "ja", "zh-Hant", "zh-Hans", "de", "fr", "id", "pt", "ru", "hi", "pl", "ar", "th", "es"};
    /// The preference that holds the chosen language's index.
    static constexpr std::string_view kLanguageKey = "CurrenLanguage";

    static TableDatabaseSystem& Instance();
    static void Reset();

    void Init(ApplicationDataLocation location) { applicationDataLocation = std::move(location); }
    /// The lines of a table. Throws when it is missing.
    std::vector<std::string> ReadTable(std::string_view name) const;

    // Each appends its table's rows up to the first empty one. At a faulty row it logs an error and keeps those before.
    void Load_LocalizingTable();
    void LoadGoldBoxes();
    void LoadStarBoxes();
    void LoadShopProducts();
    void LoadDailyRewards();
    void LoadMissions();
    void LoadInventoryItems();
    void LoadAchievement();
    void LoadCoupons();
    void LoadFreeRewards();
    void LoadLuckyWheelRewards();
    void LoadLuckyWheelCosts();
    void LoadPackageProducts();

    /// The text in the current language. An unknown index is logged as an error and gives "NULL".
    std::string GetLocalizeText(int index) const;
    /// Switches to the language of that code, if there is one, and stores the choice.
    void LocalTextSetting(std::string_view code);
    /// Switches the texts and their font for this run.
    void SetLanguage(Language language);

    static std::string ConvertToString(Language language);
    /// En for an unknown code.
    static Language ConvertToEnum(std::string_view code);
    static std::string SelectLanguageKind(SystemLanguage systemLanguage);

    Language currentLanguage = Language::En;
    Language changeLanguage = Language::En;
    std::vector<LocalizingT> m_LocalizingData;
    std::vector<GoldBox> GoldBoxes;
    std::vector<StarBox> StarBoxes;
    std::vector<ShopProductData> m_ShopProducts;
    std::vector<DailyReward> m_DailyReward;
    std::vector<MissionGold> m_missiongold;
    std::vector<InventoryItemData> m_buyprice;
    std::vector<GPGSAchivement> m_achivement;
    std::vector<CouponData> m_cp;
    std::vector<FreeRewardData> FreeRewards;
    std::vector<LuckyWheelRewardData> LuckyWheelRewards;
    std::vector<LuckyWheelCostData> LuckyWheelCosts;
    std::vector<PackageProductData> m_PackageProducts;

private:
    ApplicationDataLocation applicationDataLocation{.Type = FileSystemType::Resources};
};

/// Short for the table's GetLocalizeText.
std::string LocalizedText(int index);

} // namespace palq
