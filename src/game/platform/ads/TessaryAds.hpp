#pragma once

#include "game/platform/ads/AdSettings.hpp"
#include "game/platform/ads/BaseAd.hpp"

namespace palq {

/// Marks the view of a house ad.
class TessaryNativeAdView : public Component {};

/// Serves the game's own promotions as native ads, with no network.
class TessaryAds : public BaseAd {
public:
    // Set by the scene.
    Ref<palq::TessaryAdSettings> TessaryAdSettings;

    bool IsReady(AdType type) const override;
    void Load(AdType type, const AdAction& loadedAction) override;
    void Show(AdType type, const std::string& location, const AdAction& rewardedAction,
              const AdAction& closedAction) override;
    void Hide(AdType type) override;

    /// Always throws: a house ad carries nothing from a network.
    std::shared_ptr<NetworkAd> GetCurrentNativeAd() const;

private:
    void LoadNative(const TessaryAdsNativeAdData& row, const AdAction& loadedAction);

    Ref<SceneObject> currentNativeAdView;
};

} // namespace palq
