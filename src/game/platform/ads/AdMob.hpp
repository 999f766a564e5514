#pragma once

#include <memory>

#include "game/platform/ads/AdSettings.hpp"
#include "game/platform/ads/BaseAd.hpp"

namespace palq {

class OSSettings;

/// Marks the view of a native ad from AdMob.
class AdMobNativeAdView : public Component {};

/// Serves all four formats through AdMob. It holds one ad of each, and loads the next full-screen ad after a close.
class AdMob : public BaseAd {
public:
    /// What the view of a native ad draws.
    struct AdMobNativeAd {
        std::shared_ptr<NetworkAd> Ad;
        /// Inside the editor, where there is no real ad.
        bool Dummy = false;
        bool loaded = false;
    };

    static inline Ref<AdMob> Instance;

    CallbackList<AdType> OnBannerAdLoaded;

    // Set by the scene.
    Ref<palq::OSSettings> OSSettings;
    Ref<AdMobSettings> AndroidSettings;
    Ref<AdMobSettings> IOSSettings;
    Ref<AdMobSettings> TestSettings;
    /// The screen for which the editor's stand-in banner is measured.
    Vec2 DummyCanvasSize{2960, 1440};

    bool IsReady(AdType type) const override;
    void Init() override;
    void Load(AdType type, const AdAction& loadedAction) override;
    void Show(AdType type, const std::string& location, const AdAction& rewardedAction,
              const AdAction& closedAction) override;
    void Hide(AdType type) override;

    AdMobNativeAd GetCurrentNativeAd() const;
    void CalculateAdHeight(const NetworkAd& banner);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Ref<AdMobSettings> ChooseSettings() const;
    static void OnInitialized(const AdNetworkStatus& status);

    static void Send(FirebaseEventName event, const AdUnitData& row, const std::string& result = {},
                     const std::string& message = {});
    /// A listener that passes the first event on to `action`.
    static Callback<const AdEvent&> Once(AdAction action, AdType type);

    void LoadBanner(const AdMobBannerAdData& row, const AdAction& loadedAction);
    void HandleBannerLoaded();

    void LoadInterstitial(const AdMobInterstitialAdData& row, const AdAction& loadedAction);
    void InterstitialAdOnAdLoaded(const AdEvent& event);
    void OnInterstitialAdAdClose(const AdEvent& event);
    void InterstitialAdOnPaidEvent(const AdEvent& event);
    void OnInterstitialAdAdFailedToLoad(const AdEvent& event);
    void OnInterstitialAdAdFailedToShow(const AdEvent& event);

    void LoadReward(const AdMobRewardAdData& row, const AdAction& loadedAction);
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoRewarded(const AdEvent& event);
    void HandleRewardBasedVideoClosed(const AdEvent& event);
    void OnRewardAdFailedToLoad(const AdEvent& event);
    void OnRewardAdFailedToShow(const AdEvent& event);
    Routine AnswerUnshown(AdType type, AdAction closedAction);

    void LoadNative(const AdMobNativeAdData& row, const AdAction& loadedAction);
    void HandleNativeRewardAdLoaded();
    void HandleNativeRewardAdFailedToLoad(const AdEvent& event);
    void ShowNative();
    const AdUnitData& ReportedNativeRow() const;

    Ref<AdMobSettings> currentPlatformSettings;
    std::shared_ptr<NetworkAd> bannerView;
    std::shared_ptr<NetworkAd> interstitialAd;
    std::shared_ptr<NetworkAd> rewardBasedVideo;
    AdMobInterstitialAdData currentInterstitialAdData;
    AdMobRewardAdData currentRewardAdData;

    /// The native ad that has been asked for; it becomes `nativeAd` when it arrives.
    std::shared_ptr<NetworkAd> rewardAdLoader;
    std::shared_ptr<NetworkAd> nativeAd;
    Ref<SceneObject> currentNativeAdView;
    bool nativeAdLoaded = false;
    bool nativeAdRequesting = false;
};

} // namespace palq
