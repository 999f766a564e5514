/*
 * Offers one power item by its number and grants it once the gold is paid.
 */
#include "game/economy/ItemBuyPopup.hpp"

#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/economy/Inventory.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/screens/popups/PopupControllers.hpp"

namespace palq {

void ItemBuyPopup::Init() {
    constexpr int kTextFirstName = 48;
    constexpr int kTextFirstInfo = 51;
    constexpr int kFirstPriceRow = 4;

    // The kind shifts all three lookups: 2 takes texts 50 and 53 and price row 6.
    ShowOffer(itemkind, LocalizedText(kTextFirstName + itemkind), LocalizedText(kTextFirstInfo + itemkind),
              TableDatabaseSystem::Instance().m_buyprice.at(kFirstPriceRow + itemkind).Gold);
}

void ItemBuyPopup::itembuy() {
    if (Pay()) {
        IncreasePowerItem(static_cast<PowerItemType>(itemkind), 1);
        childpop->MoveToTop();
    }
    // Runs whether or not the payment went through.
    MatchFrameViewModel::Instance->CashItemUpdate(itemkind);
}

} // namespace palq
