#pragma once

#include "messaging/Events.hpp"

namespace palq {

class AdSystem;
class GameCenterManager;
class GpcReviewRequester;
class GpgManager;
class InAppPurchaser;

/// What the platform shares with the screens, reached as `PerRun<PlatformAssets>()`.
struct PlatformAssets {
    /// These two carry the product's id.
    Ref<StringEvent> PurchaseSucceedEvent = Asset::Create<StringEvent>("PurchaseSucceedEvent");
    Ref<StringEvent> PurchaseFailedEvent = Asset::Create<StringEvent>("PurchaseFailedEvent");
    /// A purchase was refused because another is under way.
    Ref<GameEvent> OnInAppProgressingError = Asset::Create<GameEvent>("OnInAppProgressingError");

    /// A banner has loaded, so its size is known.
    Ref<GameEvent> OnBannerAdLoaded = Asset::Create<GameEvent>("OnBannerAdLoaded");

    /// For a loading indicator: a cloud save or load has begun, and has ended in whatever way.
    Ref<GameEvent> OnCloudSaveStarted = Asset::Create<GameEvent>("OnCloudSaveStarted");
    Ref<GameEvent> OnCloudSaveEnded = Asset::Create<GameEvent>("OnCloudSaveEnded");

    // Set by BuildPlatform, so that the builders that follow it can connect them before they are created.
    Ref<AdSystem> Ads;
    Ref<InAppPurchaser> Purchaser;
    Ref<GpgManager> PlayGames;
    Ref<GameCenterManager> GameCenter;
    Ref<GpcReviewRequester> ReviewRequester;
};

} // namespace palq
