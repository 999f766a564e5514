#pragma once

#include "game/core/tables/TableRows.hpp"
#include "wheel/ItemKinds.hpp"

namespace palq {

/// These add to what the player owns, up to the cap of items, and store the count. The kind None is ignored.
void IncreasePowerItem(PowerItemType type, int count);
void IncreaseBoostItem(BoostItemType type, int count);
/// Its gold and its items. Returns the gold that was added, which the cap of gold may make less than the package's.
int GrantPackageContents(const PackageProductData& package);

} // namespace palq
