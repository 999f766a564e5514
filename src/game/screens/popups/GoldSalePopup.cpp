/*
 * Shows an offer and takes gold for it. ShowOffer stores the price that Pay later charges, so it
 * has to come first. When the gold falls short, Pay listens for closing popups and opens the shop;
 * UpdateGoldValue then refreshes the balance until the shop is no longer open.
 */
#include "game/screens/popups/GoldSalePopup.hpp"

#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

constexpr int kTextTitle = 185;
constexpr int kTextBuy = 186;

} // namespace

void GoldSalePopup::BackButtonClick() {
    childpop->MoveToTop();
}

void GoldSalePopup::ShowOffer(int index, const std::string& name, const std::string& info, int price) {
    ShowGold();
    // An index outside the list hides every picture.
    for (int each = 0; each < std::ssize(itemeffectlist); ++each) {
        itemeffectlist[each]->SetActive(each == index);
    }
    titletxt->Text = LocalizedText(kTextTitle);
    buylabel->Text = LocalizedText(kTextBuy);
    itemname->Text = name;
    iteminfo->Text = info;
    itemprice = price;
    itempricelabel->Text = std::to_string(itemprice);
}

bool GoldSalePopup::Pay() {
    GameModel& game = *GameModel::Instance;
    // The exact price is enough: 100 gold for a price of 100 leaves 0 and is paid, while 90 gives
    // -10 and opens the shop.
    const int left = game.Gold->Value() - itemprice;
    if (left < 0) {
        PopupViewModel& popups = PopupViewModel::INSTANCE();
        popups.OnClosePopupEvent->RegisterListener({this, &GoldSalePopup::UpdateGoldValue});
        popups.Open(PopupSlot::kShop);
        // Nothing has been charged, and the purchase is not retried after the shop; the player has
        // to buy again.
        return false;
    }
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsBuyButton");
    game.SetGold(left);
    ShowGold();
    return true;
}

void GoldSalePopup::ShowGold() const {
    GoldLabel->Text = std::to_string(GameModel::Instance->Gold->Value());
}

void GoldSalePopup::UpdateGoldValue(int /*slot*/) {
    ShowGold();
    // A notice may have closed over the shop, which is then still to come.
    if (const PopupViewModel& popups = PopupViewModel::INSTANCE(); !popups.shoppopchk) {
        popups.OnClosePopupEvent->UnregisterListener({this, &GoldSalePopup::UpdateGoldValue});
    }
}

} // namespace palq
