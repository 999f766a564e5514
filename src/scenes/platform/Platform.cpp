/*
 * Builds the "Platform" object with a child each for ads, store and accounts, and leaves
 * references to their components in PlatformAssets. The events in PlatformAssets are the way back:
 * the components raise them, and screens can listen without knowing the components.
 */
#include "scenes/platform/Platform.hpp"

#include "game/core/settings/OSSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/platform/account/GameCenterManager.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/store/GpcReviewRequester.hpp"
#include "game/platform/store/InAppPurchaser.hpp"
#include "scenes/platform/Ads.hpp"
#include "scenes/platform/LocalServiceSetUp.hpp"
#include "scenes/platform/PlatformAssets.hpp"

namespace palq {
namespace {

// The purchaser gets the very events that PlatformAssets holds, so what it raises reaches those
// who listen there. Replacing an event in the assets later would cut that link.
void BuildStore(SceneObject& object, PlatformAssets& assets) {
    const SettingsAssets& settings = PerRun<SettingsAssets>();
    auto& purchaser = object.Add<InAppPurchaser>();
    purchaser.PurchaseSucceedEvent = assets.PurchaseSucceedEvent;
    purchaser.PurchaseFailedEvent = assets.PurchaseFailedEvent;
    purchaser.OnInAppProgressingError = assets.OnInAppProgressingError;
    purchaser.ApplicationSettings = settings.Application;
    purchaser.OSSettings = settings.OS;
    purchaser.AndroidSetting = settings.AndroidProducts;
    purchaser.iOSSetting = settings.IosProducts;
    assets.Purchaser = purchaser;
    assets.ReviewRequester = object.Add<GpcReviewRequester>();
}

void BuildAccounts(SceneObject& object, PlatformAssets& assets) {
    // Both game services share these two, so a loading indicator follows one pair of events on
    // either platform.
    const Callback<> started{assets.OnCloudSaveStarted, &GameEvent::Raise};
    const Callback<> ended{assets.OnCloudSaveEnded, &GameEvent::Raise};

    auto& playGames = object.Add<GpgManager>();
    playGames.StartLoadingEvent.Add(started);
    playGames.EndLoadingEvent.Add(ended);
    // A failed load or save has to count as an end too, or an indicator shown at the start would
    // stay.
    playGames.LoadFailedEvent.Add(ended);
    playGames.SaveFailedEvent.Add(ended);
    assets.PlayGames = playGames;

    auto& gameCenter = object.Add<GameCenterManager>();
    gameCenter.StartLoadingEvent.Add(started);
    gameCenter.EndLoadingEvent.Add(ended);
    assets.GameCenter = gameCenter;
}

} // namespace

SceneObject& BuildPlatform(SceneObject& parent) {
    // Comes first, so that the local services are filled before any component of the platform
    // exists.
    SetUpLocalServices();

    PlatformAssets& assets = PerRun<PlatformAssets>();
    SceneObject& platform = parent.AddChild("Platform");
    assets.Ads = BuildAds(platform.AddChild("Ads"));
    BuildStore(platform.AddChild("Store"), assets);
    BuildAccounts(platform.AddChild("Accounts"), assets);
    return platform;
}

} // namespace palq
