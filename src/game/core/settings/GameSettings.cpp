/*
 * Looks up whether a panel or item kind is switched on, and copies the authored ad timings into
 * the Dynamic fields when the asset is enabled.
 */
#include "game/core/settings/GameSettings.hpp"

#include "engine/core/Find.hpp"

namespace palq {

bool GameSettings::IsUsablePanel(PanelType type) const {
    const PanelFlag* flag = FindFirst(Panels, &PanelFlag::Type, type);
    return !flag || flag->Use;
}

bool GameSettings::IsUsableItem(ItemType type) const {
    const ItemFlag* flag = FindFirst(Items, &ItemFlag::Type, type);
    return !flag || flag->Use;
}

void GameSettings::OnEnable() {
    // Overwrites anything written to the Dynamic fields before this point.
    DynamicAutoImpressionAdsStartLevel = AutoImpressionAdsStartLevel;
    DynamicAutoImpressionAdsDuration = AutoImpressionAdsDuration;
    DynamicNativeAdsRefreshDuration = NativeAdsRefreshDuration;
}

} // namespace palq
