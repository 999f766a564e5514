/*
 * Declares the AppLovin adapter, whose three formats share one pattern. Each has a slot with its
 * network ad and waiting callers, a Subscribe method that wires the events, and a load method that
 * starts the cycle. The full-screen formats also keep the row last asked for and a count of failed
 * loads, from which reloads are made without the game's help. A banner instead has its size
 * measured and its analytics limited.
 */
#pragma once

#include <memory>
#include <optional>

#include "game/platform/ads/AdSettings.hpp"
#include "game/platform/ads/BaseAd.hpp"

namespace palq {

/// Serves banners, interstitials and rewarded ads through AppLovin. It keeps trying to load a full-screen ad, at
/// growing intervals, and reports what each impression has earned.
class AppLovin : public BaseAd {
public:
    // The standard banner of a phone; the next field is that of a tablet, which also supplies the
    // sizes used inside the editor.
    Vec2 MobileBannerSize{320, 50};
    Vec2 TableBannerSize{728, 90};
    // Called right after OnAdLoaded each time a banner load is announced.
    CallbackList<AdType> OnTopBannerAdLoaded;

    // Set by the scene.
    Ref<palq::AppLovinSettings> AppLovinSettings;

    bool IsReady(AdType type) const override;
    void Init() override;
    void Load(AdType type, const AdAction& loadedAction) override;
    void SetUserId(const std::string& id) override;
    void Show(AdType type, const std::string& location, const AdAction& rewardedAction,
              const AdAction& closedAction) override;
    void Hide(AdType type) override;

    // Needs an earlier Load of the same type: without a remembered row, value() throws
    // std::bad_optional_access before the network is asked. The same holds for the interstitial
    // below.
    void LoadCurrentRewardAd();
    void LoadCurrentInterstitialAd();

private:
    /// The network's ad of one format, and the callers that wait on it. Each of them is answered once.
    struct Slot {
        std::shared_ptr<NetworkAd> ad;
        CallbackList<AdType> loaded;
        CallbackList<AdType> rewarded;
        CallbackList<AdType> closed;
    };

    void OnCreate() override;
    void OnDestroy() override;
    static void OnInitialized(const AdNetworkStatus& status);
    static void Send(FirebaseEventName event, const AdUnitData& row, const std::string& result = {},
                     const std::string& message = {});
    void Trace(NetworkAd::Event& event, const char* prefix);
    void AnswerCallers(Slot& slot, AdType type);
    void RetryLater(int& failures, Callback<> load);

    void SubscribeReward();
    void LoadReward(const AppLovinRewardAdData& row, const AdAction& loadedAction);
    void OnRewardedAdLoadedEvent(const AdEvent& event);
    void OnRewardedAdLoadFailedEvent(const AdEvent& event);
    void OnRewardedAdFailedToDisplayEvent(const AdEvent& event);
    void OnRewardedAdHiddenEvent(const AdEvent& event);
    void OnRewardedAdReceivedRewardEvent(const AdEvent& event);
    void OnRewardedAdRevenuePaidEvent(const AdEvent& event);

    void SubscribeInterstitial();
    void LoadInterstitial(const AppLovinInterstitialAdData& row, const AdAction& loadedAction);
    void OnInterstitialLoadedEvent();
    void OnInterstitialLoadFailedEvent(const AdEvent& event);
    void OnInterstitialFailedToDisplayEvent(const AdEvent& event);
    void OnInterstitialHiddenEvent(const AdEvent& event);
    void OnInsterstitialAdRevenuePaidEvent(const AdEvent& event);

    void SubscribeBanner();
    void LoadBanner(const AppLovinBannerAdData& row, const AdAction& loadedAction);
    // The routines take their arguments by value because they go on after the caller has returned;
    // references could dangle once the routine has waited.
    Routine VirtualLoadEvent(AppLovinBannerAdData row, AdAction loadedAction);
    Routine CalculateHeight(AppLovinBannerAdData row);
    Vec2 MeasureBanner(const AppLovinBannerAdData& row) const;
    void AnnounceBanner();
    void OnBannerAdLoadedEvent(const AdEvent& event);
    void OnBannerAdLoadFailedEvent(const AdEvent& event);
    void OnBannerAdRevenuePaidEvent(const AdEvent& event);
    void OnBannerAdCollapsedEvent(const AdEvent& event);

    static void ReportRevenue(const AdEvent& event);
    static void SendAttributionAdRevenue(const AdEvent& event);
    static void SendAppLovinAdRevenue(const AdEvent& event);

    Slot banner;
    Slot interstitial;
    Slot reward;

    // Stays 0 until OnCreate, and a Fixed banner measured before that would get height 0.
    int screenHeight = 0;
    // Failed loads since the last success or new request; RetryLater derives the delay from it.
    int retryRewardAdCount = 0;
    // Empty until the first reward load. From then on it names the ad that retries and reloads ask
    // for.
    std::optional<AppLovinRewardAdData> currentRewardAd;
    int retryInterstitialAdCount = 0;
    std::optional<AppLovinInterstitialAdData> currentInterstitialAd;
    // Turns true with the last reported banner load and is not set back, so the limit holds for
    // the component's lifetime.
    bool disableBannerAnalytics = false;
    int sendCountBannerAnalytics = 0;
};

} // namespace palq
