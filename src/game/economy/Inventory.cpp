/*
 * Raises the player's item counts in the game model and writes each new count to the preferences
 * in the same step, so that memory and storage agree.
 */
#include "game/economy/Inventory.hpp"

#include "game/core/save/AmountCaps.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/flow/GameModel.hpp"

namespace palq {
namespace {

// The kind is both the index into the counts and the end of the key: power item 2 is stored under
// MyPowerItem_2. A negative kind changes nothing, and one past the end makes at throw.
void Increase(std::vector<int>& counts, std::string_view key, int kind, int count) {
    if (kind >= 0) {
        int& owned = counts.at(kind);
        owned = AddItems(owned, count);
        PlayerPrefsModel::SetInt(fmt::format("{}{}", key, kind), owned);
    }
}

} // namespace

void IncreasePowerItem(PowerItemType type, int count) {
    Increase(GameModel::Instance->GameData.MyPowerItemCounts, "MyPowerItem_", ToInt(type), count);
}

void IncreaseBoostItem(BoostItemType type, int count) {
    Increase(GameModel::Instance->GameData.MyBoostItemCounts, "MyBoostItem_", ToInt(type), count);
}

int GrantPackageContents(const PackageProductData& package) {
    GameModel& game = *GameModel::Instance;
    const int before = game.GameData.MyGold;
    game.SetGold(AddGold(before, package.Gold));
    IncreasePowerItem(PowerItemType::Hammer, package.HammerItemCount);
    IncreasePowerItem(PowerItemType::Bomb, package.BombItemCount);
    IncreasePowerItem(PowerItemType::Rainbow, package.RainbowItemCount);
    IncreaseBoostItem(BoostItemType::MovePlus, package.MovePlusItemCount);
    IncreaseBoostItem(BoostItemType::LineCandy, package.LineCandyItemCount);
    IncreaseBoostItem(BoostItemType::BombDrop, package.BombDropItemCount);
    // Measured after the cap: with room for 30, a package of 100 gold returns 30.
    return game.GameData.MyGold - before;
}

} // namespace palq
