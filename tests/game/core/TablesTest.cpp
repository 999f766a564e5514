/*
 * Checks how the game's text tables are read: where reading stops, which amounts are refused, and
 * how texts are picked by language. The first tests write small tables to a temporary folder
 * through Use and then call one loader; the last two read the shipped tables. Loaders report
 * faults through logged errors, which TakeErrors counts, and not by a return value. A faulty row
 * ends its table but keeps the rows before it.
 */
#include "engine/core/Find.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/settings/InAppPurchaseSetting.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"

namespace palq {
namespace {

class TablesTest : public EngineTest {
protected:
    /// Has the tables read from a folder that holds this one.
    void Use(const std::string& name, std::string_view text) {
        Files::Replace(folder.Path() / "Table" / (name + ".txt"), text);
        // Init expects a relative path, so the temporary folder is expressed from the working
        // directory.
        tables.Init({.RelativePath = std::filesystem::relative(folder.Path())});
    }

    TempFolder folder;
    TableDatabaseSystem& tables = TableDatabaseSystem::Instance();
};

TEST_F(TablesTest, ATableEndsAtAnEmptyOrFaultyRow) {
    // Spaces around a number and both kinds of line ending are accepted. The blank line ends the
    // table, so the row that begins with 2 is not read.
    Use("gold_boxes", "0| 5 |100\r\n1|10|200\n\n2|20|300\n");
    tables.LoadGoldBoxes();
    EXPECT_EQ(tables.GoldBoxes.size(), 2);

    Use("gold_boxes", "3|30|400\n4|x|500\n5|50|600");
    tables.LoadGoldBoxes();
    // Loading adds to the rows already there: two from before and the one ahead of the faulty "x"
    // make three, and the row that begins with 5 is not reached.
    EXPECT_EQ(tables.GoldBoxes.size(), 3);
    EXPECT_EQ(TakeErrors("Load_GoldBox"), 1);

    // No coupon table was written to the folder, so the loader meets a missing file and logs one
    // error.
    tables.LoadCoupons();
    EXPECT_EQ(TakeErrors("exception: "), 1);
}

TEST_F(TablesTest, AnAmountBelowZeroOrAboveItsCapIsAFaultyRow) {
    // The faulty second row also cuts off the valid third, which leaves one cost.
    Use("lucky_wheel_costs", "1|free|0\n1|gold|-200\n1|ad|0");
    tables.LoadLuckyWheelCosts();
    EXPECT_EQ(tables.LuckyWheelCosts.size(), 1);
    EXPECT_EQ(TakeErrors("-200 is not from 0 to 999999999"), 1);

    // In the ninth field the first row has 999, the most that is allowed, and the second has 1000.
    Use("package_products", "0|p|0|1.99|1000|1|1|1|999|1|1|950001\n1|q|0|1.99|1000|1|1|1|1000|1|1|950002");
    tables.LoadPackageProducts();
    EXPECT_EQ(tables.m_PackageProducts.size(), 1);
    EXPECT_EQ(TakeErrors("Load package product error"), 1);

    // Only a box of a character holds a negative amount.
    Use("gold_boxes", "0|5|-1\n1|10|-2");
    // -1 is accepted as the one negative amount, while -2 makes its row faulty.
    tables.LoadGoldBoxes();
    EXPECT_EQ(tables.GoldBoxes.size(), 1);
    EXPECT_EQ(TakeErrors("Load_GoldBox"), 1);
}

TEST_F(TablesTest, AWheelRowMayLeaveOutItsPrizes) {
    // Three fields are enough, and prizes may also be left empty in between. The last row has two
    // fields and is refused.
    Use("lucky_wheel_rewards", "1|1|60\n1|2|60||||MovePlus|2\n1|3");
    tables.LoadLuckyWheelRewards();
    ASSERT_EQ(tables.LuckyWheelRewards.size(), 2);
    EXPECT_EQ(tables.LuckyWheelRewards[1].RewardBoostItem, "MovePlus");
    EXPECT_EQ(tables.LuckyWheelRewards[1].RewardBoostItemCount, 2);
    EXPECT_EQ(TakeErrors("only 2 fields"), 1);
}

TEST_F(TablesTest, TextsFollowTheChosenLanguageWithNoFallback) {
    // The first row holds each language's own code as its text, which shows that every column
    // reaches the right language. The next row repeats index 1 with empty texts and must not
    // replace it. The row with index 3 has too few fields.
    Use("text",
        "1|ko|en|ja|zh-Hant|zh-Hans|de|fr|id|pt|ru|hi|pl|ar|th|es\n"
        "1|||||||||||||||\n2||only English|||||||||||||\n3|too|short\n");
    tables.Load_LocalizingTable();
    EXPECT_EQ(TakeErrors("Error :3  Load_LocalizingTable"), 1);

    for (const std::string_view code : TableDatabaseSystem::LanguageKinds) {
        tables.LocalTextSetting(code);
        EXPECT_EQ(LocalizedText(1), code);
    }
    tables.LocalTextSetting("xx");
    // An unknown code leaves language 14 stored, the last of fifteen counted from 0.
    EXPECT_EQ(PlayerPrefsModel::GetInt("CurrenLanguage"), 14);
    EXPECT_EQ(LocalizedText(2), "");
    // 15 lies outside the languages and is answered in English, whereas a valid language without a
    // text gave an empty one above.
    tables.currentLanguage = static_cast<Language>(15);
    EXPECT_EQ(LocalizedText(2), "only English");

    EXPECT_EQ(LocalizedText(3), "NULL");
    EXPECT_EQ(TakeErrors("index is 3"), 1);
    // The table has a Thai column, yet a system set to Thai begins in English.
    EXPECT_EQ(TableDatabaseSystem::SelectLanguageKind(SystemLanguage::Thai), "en");
}

TEST_F(TablesTest, TheShippedTextsAreCompleteAndUnique) {
    tables.Load_LocalizingTable();
    const std::vector<std::string> lines = tables.ReadTable("text");
    // The file ends with a line break, so the last line read is empty and has no entry. The loop
    // below leaves it out for the same reason.
    EXPECT_EQ(tables.m_LocalizingData.size() + 1, lines.size());

    std::set<std::string> indices;
    for (const std::string& line : std::span(lines).first(lines.size() - 1)) {
        const std::vector<std::string> fields = Split(line, '|');
        EXPECT_THAT(fields, testing::AllOf(testing::SizeIs(16), testing::Each(testing::Ne("")))) << line;
        // insert reports false for an index that is already in the set, which is how a duplicate
        // is found.
        EXPECT_TRUE(indices.insert(fields.front()).second) << line;
    }
}

TEST_F(TablesTest, TheShippedTablesLoadAndTheStoresSellWhatTheyList) {
    using Tables = TableDatabaseSystem;
    for (const auto load :
         {&Tables::Load_LocalizingTable, &Tables::LoadGoldBoxes, &Tables::LoadStarBoxes, &Tables::LoadShopProducts,
          &Tables::LoadDailyRewards, &Tables::LoadMissions, &Tables::LoadInventoryItems, &Tables::LoadAchievement,
          &Tables::LoadCoupons, &Tables::LoadFreeRewards, &Tables::LoadLuckyWheelRewards, &Tables::LoadLuckyWheelCosts,
          &Tables::LoadPackageProducts}) {
        (tables.*load)();
    }
    // The game finds these rows by their position.
    EXPECT_EQ(tables.m_buyprice.at(4).Name, "Hammer");
    EXPECT_EQ(tables.m_buyprice.at(16).Name, "BombDrop");
    EXPECT_EQ(tables.m_ShopProducts.at(5).ProductId, "com.tessary.palq.adsfree");

    const SettingsAssets& settings = PerRun<SettingsAssets>();
    // Both stores must offer every product of the tables, or a listed item could not be bought on
    // one of the platforms.
    for (const Ref<InAppPurchaseSetting>& store : {settings.AndroidProducts, settings.IosProducts}) {
        for (const ShopProductData& row : tables.m_ShopProducts) {
            EXPECT_TRUE(FindFirst(store->Products, &ProductData::ProductId, row.ProductId)) << row.ProductId;
        }
        for (const PackageProductData& row : tables.m_PackageProducts) {
            EXPECT_TRUE(FindFirst(store->Products, &ProductData::ProductId, row.ProductId)) << row.ProductId;
            // "NULL" is the answer for an index that has no text, so this finds packages without a
            // title.
            EXPECT_NE(LocalizedText(row.TitleLanguageCode), "NULL");
        }
    }
}

} // namespace
} // namespace palq
