/*
 * Fills the package cards from the product table and hands out a package once its purchase is
 * reported. A click on a card passes the card's product id to ClickToBuy; BuyResult finds the
 * package by its id, grants it, records it as bought and redraws the grid. The bought flags in the
 * game data link the two halves: BuyResult sets them, and each card's Init reads them.
 */
#include "game/economy/PackageProductPopup.hpp"

#include "engine/core/Log.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/economy/Inventory.hpp"
#include "game/economy/StoreFront.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/popups/PopupControllers.hpp"

namespace palq {
namespace {

constexpr int kTextTitle = 200;
constexpr int kTextLimited = 201;
constexpr int kTextSoldOut = 222;
constexpr int kTextHelp = 204003;

/// Null for a package that can be bought again.
bool* BoughtFlag(int packageIndex) {
    // Indices 0 to 3 map to the flags numbered 1 to 4, so index 2 gives PackageItemBoughtSpecial3.
    // The pointer leads into the live game data, so writing through it changes the model itself.
    constexpr std::array kFlags{&GameData::PackageItemBoughtSpecial1, &GameData::PackageItemBoughtSpecial2,
                                &GameData::PackageItemBoughtSpecial3, &GameData::PackageItemBoughtSpecial4};
    const bool onceOnly = packageIndex >= 0 && packageIndex < std::ssize(kFlags);
    return onceOnly ? &(GameModel::Instance->GameData.*kFlags.at(packageIndex)) : nullptr;
}

} // namespace

void Specialitem::Init(const PackageProductData& productData) {
    ProductData = productData;
    Title->Text = LocalizedText(productData.TitleLanguageCode);
    LimitedText->Text = LocalizedText(kTextLimited);
    goldcnt->Text = std::to_string(productData.Gold);
    ShowPackageItems(ItemCountsOf(productData), ItemCounts, ItemSprites);
    oktxt->Text = LocalizedText(kTextLimited);
    closebutton->Text = LocalizedText(kTextSoldOut);
    price->Text = PackagePrice(productData);
    goldcoin->SetSpriteName("Coin_01");

    const bool* bought = BoughtFlag(productData.Index);
    const bool soldOut = bought && *bought;
    closebg->Object().SetActive(soldOut);
    closebutton->Object().SetActive(soldOut);
    if (LimitedIcon) {
        LimitedIcon->SetActive(!soldOut);
    }
    ConfirmCollider->SetInteractable(!soldOut);
}

void Specialitem::SpecialbuyClick() const {
    ClickToBuy(ProductData.ProductId);
}

void PackageProductPopup::Init() {
    titletxt->Text = LocalizedText(kTextTitle);
    HelpText->Text = LocalizedText(kTextHelp);
    ShowGoldAtRest(*GoldLabel);
    GridSetting();
}

void PackageProductPopup::GridSetting() const {
    const auto& rows = TableDatabaseSystem::Instance().m_PackageProducts;
    const auto& cards = m_Grid->Object().Children();
    // Stops at the shorter of the two lists: with four rows and six cards, the last two cards are
    // left as they were.
    for (std::size_t index = 0; index < std::min(rows.size(), cards.size()); ++index) {
        cards[index]->Get<Specialitem>()->Init(rows[index]);
    }
}

void PackageProductPopup::BuyResult(const std::string& productId) {
    const PackageProductData* package = FindPackage(productId);
    if (!package) {
        Log::Warning("SpeicalProductPopup::BuyResult::product data is null. product id: {}", productId);
        return;
    }
    addmoney = GrantPackageContents(*package);
    // The flag is set in memory and saved under a key numbered one above the index, to match the
    // field names. This has to come before GridSetting below, or the card would still be drawn as
    // on sale.
    if (bool* bought = BoughtFlag(package->Index)) {
        *bought = true;
        PlayerPrefsModel::SetBool(fmt::format("PackageItemBoughtSpecial{}", package->Index + 1), true);
    }

    if (IsInState(GameStates::World)) {
        LobbyFrameView::instance->GoldRefresh();
    } else if (IsInState(GameStates::WorldMatch)) {
        for (int kind = 0; kind < GameData::MaxCashItemCount; ++kind) {
            MatchFrameViewModel::Instance->CashItemUpdate(kind);
        }
    }
    GridSetting();
    AddMyGold();
}

void PackageProductPopup::ExitClick() const {
    Object().Get<ParentPopupController>()->ComeBackGame();
}

} // namespace palq
