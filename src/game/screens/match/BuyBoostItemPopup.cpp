/*
 * Fills the sale popup for the booster in ItemIndex and, once it is paid for, adds it and
 * publishes the new count.
 */
#include "game/screens/match/BuyBoostItemPopup.hpp"

#include "engine/text/Text.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/economy/Inventory.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/MatchPrices.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "messaging/Variables.hpp"

namespace palq {
namespace {

constexpr int kTextFirstName = 200027;
constexpr int kTextFirstInfo = 200030;

} // namespace

void BuyBoostItemPopup::Init() {
    // Names and descriptions are consecutive texts by index: booster 2 uses 200029 and 200032.
    // Only indexes 0 to 2 keep the two runs apart.
    ShowOffer(ItemIndex,
              fmt::format("{0} {1}", LocalizedText(kTextFirstName + ItemIndex),
                          LeftToRight(fmt::format("x{}", AddItemCount))),
              LocalizedText(kTextFirstInfo + ItemIndex), MatchPrices::BoostItem(ItemIndex));
}

void BuyBoostItemPopup::BuyBoostItem() {
    if (!Pay()) {
        return;
    }
    IncreaseBoostItem(static_cast<BoostItemType>(ItemIndex), AddItemCount);
    childpop->MoveToTop();
    // Read after the increase, so that the variable's listeners get the stored count.
    BoostItemCounts.at(ItemIndex)->SetValue(GameModel::Instance->GameData.MyBoostItemCounts.at(ItemIndex));
}

} // namespace palq
