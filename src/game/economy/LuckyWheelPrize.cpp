/*
 * Keeps one unpaid prize in the preferences: it is written when a spin starts, deleted when it is
 * paid, and paid from storage if it is still there.
 */
#include "game/economy/LuckyWheelPrize.hpp"

#include "engine/core/Log.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/economy/Inventory.hpp"
#include "game/flow/GameModel.hpp"

namespace palq {
namespace {

// One key holds one prize, so a new debt replaces the one before.
constexpr const char* kOwedKey = "LuckyWheelPrizeOwed";

} // namespace

void OweLuckyWheelPrize(const LuckyWheelPrize& prize) {
    GameDataSystem::SaveToPreferences(kOwedKey, prize);
}

void SettleLuckyWheelPrize() {
    PlayerPrefsModel::DeleteKey(kOwedKey);
}

void PayOwedLuckyWheelPrize() {
    const std::optional<LuckyWheelPrize> owed = GameDataSystem::LoadFromPreferences<LuckyWheelPrize>(kOwedKey);
    if (!owed) {
        return;
    }
    Log::Info("The last spin of the lucky wheel ended with the game, and pays {} gold, booster {}, power item {}",
              owed->Gold, ToString(owed->BoostItem), ToString(owed->PowerItem));
    GameModel& game = *GameModel::Instance;
    if (owed->Gold > 0) {
        game.SetGold(AddGold(game.GameData.MyGold, owed->Gold));
    }
    // Both calls run for a gold prize too; the kind None makes them do nothing.
    IncreaseBoostItem(owed->BoostItem, 1);
    IncreasePowerItem(owed->PowerItem, 1);
    // Removes the record, so that the next call finds nothing to pay.
    SettleLuckyWheelPrize();
}

} // namespace palq
