#include "game/screens/map/SpecialGiftPopup.hpp"

#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "game/screens/popups/PopupControllers.hpp"

namespace palq {
namespace {

constexpr int kTextTitle = 8;
constexpr int kTextInfo = 9;
constexpr int kTextCollect = 10;

} // namespace

void SpecialGiftPopup::Init() {
    title->Text = LocalizedText(kTextTitle);
    info->Text = LocalizedText(kTextInfo);
    btn->Text = LocalizedText(kTextCollect);
    GiftGodeSetting();
}

void SpecialGiftPopup::GiftGodeSetting() const {
    const int gold = WorldMapViewModel::Instance()->LastGettedGold;
    gold_label->Text = fmt::format("+{}", gold);
    GameModel::Instance->SetGold(GameModel::Instance->GameData.MyGold + gold);
    LobbyFrameView::instance->addmoney = gold;
}

void SpecialGiftPopup::BackButtonClick() {
    Object().Get<ChildPopupController>()->MoveToTop();
}

} // namespace palq
