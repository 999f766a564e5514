#include "game/economy/ItemBuyPopup.hpp"

#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/economy/Inventory.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {

void ItemBuyPopup::Init() {
    constexpr int kTextTitle = 185;
    constexpr int kTextBuy = 186;
    constexpr int kTextFirstName = 48;
    constexpr int kTextFirstInfo = 51;
    constexpr int kFirstPriceRow = 4;

    ShowGold();
    for (int kind = 0; kind < std::ssize(itemeffectlist); ++kind) {
        itemeffectlist[kind]->SetActive(kind == itemkind);
    }
    titletxt->Text = LocalizedText(kTextTitle);
    buylabel->Text = LocalizedText(kTextBuy);
    itemname->Text = LocalizedText(kTextFirstName + itemkind);
    iteminfo->Text = LocalizedText(kTextFirstInfo + itemkind);
    itemprice = TableDatabaseSystem::Instance().m_buyprice.at(kFirstPriceRow + itemkind).Gold;
    itempricelabel->Text = std::to_string(itemprice);
}

void ItemBuyPopup::itembuy() {
    GameModel& game = *GameModel::Instance;
    if (const int left = game.Gold->Value() - itemprice; left < 0) {
        PopupViewModel& popups = PopupViewModel::INSTANCE();
        popups.OnClosePopupEvent->RegisterListener({this, &ItemBuyPopup::UpdateGoldValue});
        popups.Open(PopupSlot::kShop);
    } else {
        SoundSystemImpl::Instance().PlaySfx("AFX_PropsBuyButton");
        game.SetGold(left);
        ShowGold();
        IncreasePowerItem(static_cast<PowerItemType>(itemkind), 1);
        childpop->MoveToTop();
    }
    MatchFrameViewModel::Instance->CashItemUpdate(itemkind);
}

void ItemBuyPopup::BackButtonClick() {
    childpop->MoveToTop();
}

void ItemBuyPopup::UpdateGoldValue(int /*index*/) {
    ShowGold();
    // A notice may have closed over the shop, which is then still to come.
    if (const PopupViewModel& popups = PopupViewModel::INSTANCE(); !popups.shoppopchk) {
        popups.OnClosePopupEvent->UnregisterListener({this, &ItemBuyPopup::UpdateGoldValue});
    }
}

void ItemBuyPopup::ShowGold() const {
    GoldLabel->Text = std::to_string(GameModel::Instance->Gold->Value());
}

} // namespace palq
