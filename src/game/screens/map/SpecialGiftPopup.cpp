/*
 * Fills in the popup's texts and pays the gold that the opened box left in LastGettedGold, as soon
 * as the popup is set up. Each run of GiftGodeSetting pays again.
 */
#include "game/screens/map/SpecialGiftPopup.hpp"

#include "game/core/save/AmountCaps.hpp"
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
    GameModel& game = *GameModel::Instance;
    const int before = game.GameData.MyGold;
    game.SetGold(AddGold(before, gold));
    // The lobby gets the difference in the balance rather than the gift, so that it matches
    // whatever AddGold made of the sum.
    LobbyFrameView::instance->addmoney = game.GameData.MyGold - before;
}

void SpecialGiftPopup::BackButtonClick() {
    Object().Get<ChildPopupController>()->MoveToTop();
}

} // namespace palq
