// Every table loads whatever its text holds: a faulty row is reported and the rows before it are kept.

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/Engine.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "support/TempFolder.hpp"

namespace palq::fuzz {
namespace {

// Pairs the stem of a table's file with the method that loads it. The name serves twice: the input
// is written to that file under Table, and the name "text" also turns on the pass through the
// languages below.
struct Table {
    std::string_view name;
    void (TableDatabaseSystem::*load)();
};

// The order gives the first byte its meaning, modulo the 13 entries: 15 picks index 2, star_boxes.
// Adding or moving an entry changes which table a saved input reaches.
constexpr std::array kTables{
    Table{"text", &TableDatabaseSystem::Load_LocalizingTable},
    Table{"gold_boxes", &TableDatabaseSystem::LoadGoldBoxes},
    Table{"star_boxes", &TableDatabaseSystem::LoadStarBoxes},
    Table{"shop_products", &TableDatabaseSystem::LoadShopProducts},
    Table{"daily_rewards", &TableDatabaseSystem::LoadDailyRewards},
    Table{"missions", &TableDatabaseSystem::LoadMissions},
    Table{"inventory_items", &TableDatabaseSystem::LoadInventoryItems},
    Table{"achievements", &TableDatabaseSystem::LoadAchievement},
    Table{"coupons", &TableDatabaseSystem::LoadCoupons},
    Table{"free_rewards", &TableDatabaseSystem::LoadFreeRewards},
    Table{"lucky_wheel_rewards", &TableDatabaseSystem::LoadLuckyWheelRewards},
    Table{"lucky_wheel_costs", &TableDatabaseSystem::LoadLuckyWheelCosts},
    Table{"package_products", &TableDatabaseSystem::LoadPackageProducts},
};

// One static harness serves all the inputs of a run. Its members are destroyed in reverse order,
// so the folder outlives the engine.
struct Harness {
    Harness() { std::filesystem::create_directories(folder.Path() / "Table"); }

    TempFolder folder;
    Engine engine;
};

} // namespace
} // namespace palq::fuzz

/// The first byte chooses the table, and the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace palq;
    static fuzz::Harness harness;
    // Without a first byte there is no table to choose, and size - 1 would wrap round.
    if (size == 0) {
        return 0;
    }
    const fuzz::Table& table = fuzz::kTables.at(data[0] % fuzz::kTables.size());
    // The stream is a temporary that closes at the end of this statement, so the whole text is
    // written before the loader runs.
    std::ofstream(harness.folder.Path() / "Table" / (std::string(table.name) + ".txt"), std::ios::binary)
        << fuzz::Text(data + 1, size - 1);

    const fuzz::ErrorWatch watch({"exception: ", "Load_GoldBox", "Load_LocalizingTable", "Load package product error"});
    TableDatabaseSystem::Reset();
    TableDatabaseSystem& tables = TableDatabaseSystem::Instance();
    tables.Init({.Name = "Fuzz", .RelativePath = std::filesystem::relative(harness.folder.Path()).string()});
    (tables.*table.load)();
    // The texts found are dropped: it is enough that each row's index can be looked up in each
    // language.
    if (table.name == "text") {
        for (const std::string_view code : TableDatabaseSystem::LanguageKinds) {
            tables.SetLanguage(TableDatabaseSystem::ConvertToEnum(code));
            for (const LocalizingT& row : tables.m_LocalizingData) {
                (void)tables.GetLocalizeText(row.index);
            }
        }
    }
    return 0;
}
