#pragma once

#include "game/core/tables/TableRows.hpp"
#include "wheel/ItemKinds.hpp"

namespace palq {

/// These add to what the player owns, and store the count. The kind None is ignored.
void IncreasePowerItem(PowerItemType type, int count);
void IncreaseBoostItem(BoostItemType type, int count);
/// Its gold and its items.
void GrantPackageContents(const PackageProductData& package);

} // namespace palq
