#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

class BaseAd;

/// The one entry through which the game loads, shows and hides ads. It chooses, format by format, among the adapters
/// on its object and under it. Every operation throws for a format that has no strategy.
class AdSystem : public Component {
public:
    PALQ_NESTED_ENUM(AdType, NotDefined, Banner, Interstitial, Reward, Native);
    PALQ_NESTED_ENUM(AdState, Hided, Showing);
    PALQ_NESTED_ENUM(AdStrategyType, Random, Sequence);

    using AdAction = Callback<AdType>;

    struct AdSequenceSettings {
        std::vector<Ref<BaseAd>> Ads;
    };
    struct AdRandomRatio {
        Ref<BaseAd> Ad;
        float Ratio = 0;
    };
    struct AdRandomSettings {
        std::vector<AdRandomRatio> Ratios;
        Ref<BaseAd> SelectWhenNotAvailable;
    };
    struct AdStrategy {
        AdType Type = AdType::NotDefined;
        AdStrategyType Strategy = AdStrategyType::Random;
        AdSequenceSettings SequenceSettings;
        AdRandomSettings RandomSettings;
    };

    static inline Ref<AdSystem> Instance;

    // Set by the scene.
    std::vector<AdStrategy> AdStrategies;
    /// The banner size that is reported when no adapter serves banners.
    Vec2 DummyBannerSize{};
    /// When a rewarded ad has loaded: LobbyFrameView::SetupRewards.
    Callback<> RefreshRewardButtons;
    /// When an interstitial has closed: adds one to the popup manager's AutoImpressionAdsClosedCount.
    Callback<> CountClosedInterstitial;

    /// While it is set, no other interstitial or rewarded ad is shown. The adapters set and clear it.
    bool IsFullScreenAdShowing = false;

    static void Reset();
    static bool IsFullScreen(AdType type) { return type == AdType::Interstitial || type == AdType::Reward; }

    void Init();
    void SetUserId(const std::string& id);

    void Load(AdType type, const AdAction& loadedAction = {});
    /// True when an adapter has taken the show. `location` names the placement in the analytics.
    bool Show(AdType type, const std::string& location, const AdAction& rewardedAction = {},
              const AdAction& closedAction = {});
    void Hide(AdType type);

    bool IsReady(AdType type) const;
    bool IsShowing(AdType type) const;
    /// In pixels of the screen.
    Vec2 GetAdSize(AdType type) const;

private:
    void OnCreate() override { Instance = this; }
    void OnAdLoaded(AdType /*type*/) {}
    void OnAdClosed(AdType /*type*/) {}

    const AdStrategy& FindStrategy(AdType type) const;
    std::vector<Ref<BaseAd>> FindStrategyAds(AdType type) const;
    std::vector<Ref<BaseAd>> FindServingAds(AdType type) const;
    std::vector<Ref<BaseAd>> FindActiveAdapters() const;
};

} // namespace palq
