#include "game/screens/match/BuyBoostItemPopup.hpp"

#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/MatchPrices.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

constexpr int kTextTitle = 185;
constexpr int kTextBuy = 186;
constexpr int kTextFirstName = 200027;
constexpr int kTextFirstInfo = 200030;

} // namespace

void BuyBoostItemPopup::Init() {
    ShowGold();
    for (int index = 0; index < std::ssize(itemeffectlist); ++index) {
        itemeffectlist[index]->SetActive(index == ItemIndex);
    }
    titletxt->Text = LocalizedText(kTextTitle);
    buylabel->Text = LocalizedText(kTextBuy);
    itemname->Text = fmt::format("{0} x{1}", LocalizedText(kTextFirstName + ItemIndex), AddItemCount);
    iteminfo->Text = LocalizedText(kTextFirstInfo + ItemIndex);
    itemprice = MatchPrices::BoostItem(ItemIndex);
    itempricelabel->Text = std::to_string(itemprice);
}

void BuyBoostItemPopup::BuyBoostItem() {
    GameModel& game = *GameModel::Instance;
    const int goldLeft = game.Gold->Value() - itemprice;
    if (goldLeft < 0) {
        PopupViewModel& popups = PopupViewModel::INSTANCE();
        popups.OnClosePopupEvent->RegisterListener({this, &BuyBoostItemPopup::UpdateGoldValue});
        popups.Open(PopupSlot::kShop);
        return;
    }

    SoundSystemImpl::Instance().PlaySfx("AFX_PropsBuyButton");
    game.SetGold(goldLeft);
    ShowGold();
    const int owned = game.GameData.MyBoostItemCounts.at(ItemIndex) += AddItemCount;
    PlayerPrefsModel::SetInt(fmt::format("MyBoostItem_{}", ItemIndex), owned);
    childpop->MoveToTop();
    BoostItemCounts.at(ItemIndex)->SetValue(owned);
}

void BuyBoostItemPopup::BackButtonClick() {
    childpop->MoveToTop();
}

void BuyBoostItemPopup::ShowGold() {
    GoldLabel->Text = std::to_string(GameModel::Instance->Gold->Value());
}

void BuyBoostItemPopup::UpdateGoldValue(int /*slot*/) {
    ShowGold();
    PopupViewModel::INSTANCE().OnClosePopupEvent->UnregisterListener({this, &BuyBoostItemPopup::UpdateGoldValue});
}

} // namespace palq
