/*
 * Joins the package table to the platform's store and to the labels and images of a shop screen. A
 * package is looked up by product id, priced by the store or else from its own row, and its item
 * counts are packed into the places on screen. Buying passes on the product id alone.
 */
#include "game/economy/StoreFront.hpp"

#include "engine/core/Strings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/platform/store/InAppPurchaser.hpp"

namespace palq {

std::string StorePrice(const std::string& productId, std::string fallback) {
    const std::string price = InAppPurchaser::Instance->LocalePrice(productId);
    // "null" is a text the purchaser answers with, so it is compared as one.
    return price == "null" ? fallback : price;
}

std::string PackagePrice(const PackageProductData& package) {
    return StorePrice(package.ProductId, FormatText("${0}", package.Price));
}

void ClickToBuy(const std::string& productId) {
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsClickButton");
    InAppPurchaser::Instance->BuyProduct(productId);
}

const PackageProductData* FindPackage(const std::string& productId) {
    const auto& rows = TableDatabaseSystem::Instance().m_PackageProducts;
    // Searching from the back lets a later row win over an earlier one with the same id.
    const auto found = std::ranges::find(rows.rbegin(), rows.rend(), productId, &PackageProductData::ProductId);
    return found == rows.rend() ? nullptr : &*found;
}

PackageItemCounts ItemCountsOf(const PackageProductData& package) {
    return {package.BombDropItemCount, package.LineCandyItemCount, package.MovePlusItemCount,
            package.HammerItemCount,   package.BombItemCount,      package.RainbowItemCount};
}

void ShowPackageItems(const PackageItemCounts& counts, const std::vector<Ref<ui::Label>>& labels,
                      const std::vector<Ref<ui::Image>>& sprites) {
    // Same order as ItemCountsOf, since one index picks both the count and the sprite.
    constexpr std::array kSprites{"T_UI_Common_BoostItem_01_S", "T_UI_Common_BoostItem_02_S",
                                  "T_UI_Common_BoostItem_03_S", "T_UI_Common_PowerItem_01_S",
                                  "T_UI_Common_PowerItem_02_S", "T_UI_Common_PowerItem_03_S"};
    std::size_t kind = 0;
    for (std::size_t place = 0; place < std::min(labels.size(), sprites.size()); ++place, ++kind) {
        // Kinds without items use up no place: counts {0, 3, 0, 1, 0, 0} with three places show
        // kind 1, then kind 3, and then switch the third place off.
        while (kind < counts.size() && counts[kind] <= 0) {
            ++kind;
        }
        const bool filled = kind < counts.size();
        labels[place]->SetEnabled(filled);
        sprites[place]->SetEnabled(filled);
        if (filled) {
            labels[place]->Text = std::to_string(counts[kind]);
            sprites[place]->SetSpriteName(kSprites[kind]);
        }
    }
}

} // namespace palq
