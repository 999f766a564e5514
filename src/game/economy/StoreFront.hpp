#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/tables/TableRows.hpp"

namespace palq {

/// The last row of the shop's table, and the last cell of its grid.
inline constexpr int kAdsFreeRow = 5;

/// The store's own price, or `fallback` while the store cannot tell.
std::string StorePrice(const std::string& productId, std::string fallback);
std::string PackagePrice(const PackageProductData& package);
/// Asks the store for the product, with the sound of a button.
void ClickToBuy(const std::string& productId);
/// The last row with that id, or null.
const PackageProductData* FindPackage(const std::string& productId);

/// How many of each kind of item a package holds, in the order in which they are shown.
using PackageItemCounts = std::array<int, 6>;
PackageItemCounts ItemCountsOf(const PackageProductData& package);
/// Fills the places from the first with the kinds that are there, and switches off the rest.
void ShowPackageItems(const PackageItemCounts& counts, const std::vector<Ref<ui::Label>>& labels,
                      const std::vector<Ref<ui::Image>>& sprites);

} // namespace palq
