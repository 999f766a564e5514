/*
 * Fills the shop's cells and starts a purchase when one is clicked. Both kinds of cell keep the
 * row index given to Init and a click relies on it, so Init has to come first.
 */
#include "game/economy/ShopItem.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/economy/StoreFront.hpp"
#include "game/platform/store/InAppPurchaser.hpp"

namespace palq {

void ShopItem::Init(int index) {
    // The sale is read only here, so a cell changes over when Init runs again.
    const bool onSale = TimeSystem::Instance().SuperSaleTime;
    shopsale->SetActive(onSale);
    goldlabel->Object().SetActive(!onSale);
    itemindex = index;
}

void ShopItem::SaleGoldSetting(int beforeglod, int nowgold) const {
    beforesalegold->Text = FormatText("[s]{0}[/s]", beforeglod);
    salegold->Text = std::to_string(nowgold);
}

void ShopItem::BuyCoinClick() const {
    Log::Debug("BuyCoinClick  itemindex ::::::{}", itemindex);
    ClickToBuy(TableDatabaseSystem::Instance().m_ShopProducts.at(itemindex).ProductId);
}

void ShopItemAdFree::BuyCoinClick() const {
    Log::Debug("itemindex ::::::{}", itemindex);
    // A cell that is covered as owned ignores the click.
    if (!m_restorebg->Object().IsActive() && itemindex == kAdsFreeRow) {
        InAppPurchaser::Instance->BuyProduct(TableDatabaseSystem::Instance().m_ShopProducts.at(kAdsFreeRow).ProductId);
    }
}

} // namespace palq
