/*
 * Fills in the offer to end the ads, starts its purchase, and closes the popup when the player
 * leaves it or the purchase is granted.
 */
#include "game/economy/AdFreeAlarmPopup.hpp"

#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/economy/StoreFront.hpp"
#include "game/platform/store/InAppPurchaser.hpp"
#include "game/screens/popups/PopupControllers.hpp"

namespace palq {
namespace {

const std::string& AdsFreeProductId() {
    // The lookup is checked and throws when the row is missing, so the product table has to be
    // loaded before the popup is initialised or its button pressed.
    return TableDatabaseSystem::Instance().m_ShopProducts.at(kAdsFreeRow).ProductId;
}

} // namespace

void AdFreeAlarmPopup::Init() {
    constexpr int kTextOffer = 3;
    constexpr int kTextBuy = 4;
    Ad_Free_info->Text = LocalizedText(kTextOffer);
    btn_label->Text = StorePrice(AdsFreeProductId(), LocalizedText(kTextBuy));
}

void AdFreeAlarmPopup::okbtnclick() const {
    InAppPurchaser::Instance->BuyProduct(AdsFreeProductId());
}

void AdFreeAlarmPopup::EXitClick() const {
    Object().Get<ChildPopupController>()->MoveToTop();
}

void AdFreeAlarmPopup::CloseIfOpen() const {
    if (Object().IsActive()) {
        EXitClick();
    }
}

} // namespace palq
