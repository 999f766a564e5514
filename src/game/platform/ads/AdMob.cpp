/*
 * Loads, shows and hides four kinds of ad through the AdMob network and reports the stages as
 * analytics events. Init picks the platform's settings, which the loading and reporting code
 * reads, so it has to run before Load. Load creates an ad object, subscribes the handlers and then
 * requests the ad; Show adds the caller's one-time actions to that object and displays it. The
 * network's events come back to the handlers, which report them and start the routines for that
 * kind of ad. A closed interstitial or reward ad is replaced at once, while a native ad is drawn
 * in a view at a pin.
 */
#include "game/platform/ads/AdMob.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Screen.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/platform/ads/NativeAdTargetPin.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

using enum FirebaseEventName;

constexpr const char* kAdvertisement = "AdMob";

// The rows under which events are reported. The current row stands in for one that is missing.
constexpr std::string_view kBannerRow = "FixedTopBannerAd";
constexpr std::string_view kInterstitialRow = "RepeatFullScreenAd";
constexpr std::string_view kNativeRow = "FixedInUIAd";

bool IsLoaded(const std::shared_ptr<NetworkAd>& ad) {
    return ad && ad->IsLoaded();
}

} // namespace

void AdMob::OnCreate() {
    Services::AdMob().Settings().consent = {{"gdpr.consent", true}, {"privacy.consent", true}};
    Log::Debug("AdMob: created");
    Instance = this;
}

void AdMob::OnDestroy() {
    if (bannerView) {
        bannerView->Destroy();
    }
}

void AdMob::Init() {
    Log::Info("AdMob_Manager::Init");
    BaseAd::Init();
    AdNetwork& network = Services::AdMob();
    network.Initialize(&AdMob::OnInitialized);
    network.Settings().muted = true;

    Log::Info("{}", OSSettings->Value().RuntimePlatform);
    currentPlatformSettings = ChooseSettings();
    // Test ads on a device need both the switch and an id; with either missing the network's list
    // of test devices is left alone.
    if (currentPlatformSettings->UseTestDevice && !currentPlatformSettings->TestDeviceId.empty()) {
        network.Settings().testDeviceIds = {"SIMULATOR", currentPlatformSettings->TestDeviceId};
    }
}

// UseTest wins over the platform, so the test settings also work where neither Android nor iOS is
// set. Without it, any other platform throws, which ends Init with no settings chosen.
Ref<AdMobSettings> AdMob::ChooseSettings() const {
    if (UseTest) {
        return TestSettings;
    }
    switch (OSSettings->Value().RuntimePlatform) {
    case TargetPlatform::Android:
        return AndroidSettings;
    case TargetPlatform::Ios:
        return IOSSettings;
    default:
        throw std::runtime_error("Not supported platform");
    }
}

// Each adapter gets its own log line and analytics event, so one that is not ready does not hide
// the state of the others.
void AdMob::OnInitialized(const AdNetworkStatus& status) {
    for (const auto& [name, state] : status.adapters) {
        const bool ready = state == MediationState::Ready;
        const std::string message = "Adapter: " + name + (ready ? " is initialized" : " not ready");
        if (ready) {
            Log::Info("Adapter: {} is initialized.", name);
        } else {
            Log::Warning("{}", message);
        }
        SendInitializeAnalytics(ready ? AdsInitialized : AdsInitializeFailed, kAdvertisement, ToString(state), message);
    }
}

// The answers differ in strength: a banner is ready as soon as its object exists, loaded or not,
// while interstitial and reward ads must have finished loading. A native ad also counts as not
// ready during a new request.
bool AdMob::IsReady(AdType type) const {
    switch (type) {
    case AdType::Banner:
        return bannerView != nullptr;
    case AdType::Interstitial:
        return IsLoaded(interstitialAd);
    case AdType::Reward:
        return IsLoaded(rewardBasedVideo);
    case AdType::Native:
        return nativeAdLoaded && !nativeAdRequesting;
    default:
        return false;
    }
}

void AdMob::Load(AdType type, const AdAction& loadedAction) {
    Log::Debug("AdMob::Load: adType: {}", type);
    if (type == AdType::Banner) {
        LoadBanner(currentPlatformSettings->CurrentBannerAd(), loadedAction);
    } else if (type == AdType::Interstitial) {
        LoadInterstitial(currentPlatformSettings->CurrentInterstitialAd(), loadedAction);
    } else if (type == AdType::Reward) {
        LoadReward(currentPlatformSettings->CurrentRewardAd(), loadedAction);
    } else if (type == AdType::Native) {
        LoadNative(currentPlatformSettings->CurrentNativeAd(), loadedAction);
    }
}

void AdMob::Show(AdType type, const std::string& location, const AdAction& rewardedAction,
                 const AdAction& closedAction) {
    BaseAd::Show(type, location, rewardedAction, closedAction);
    SendShowAnalytics(AdsShow, kAdvertisement, type, "");

    if (type == AdType::Banner && bannerView) {
        // The caller's action joins at the time of showing, not of loading, so an ad loaded early
        // can serve whoever shows it.
        bannerView->Closed.Add(Once(closedAction, type));
        bannerView->Show();
    } else if (type == AdType::Interstitial && IsLoaded(interstitialAd)) {
        interstitialAd->Closed.Add(Once(closedAction, type));
        // Whichever of the two events comes answers the caller, so a failed show does not leave it
        // waiting.
        interstitialAd->FailedToShow.Add(Once(closedAction, type));
        interstitialAd->Show();
    } else if (type == AdType::Reward && IsLoaded(rewardBasedVideo)) {
        SaveSoundSettingAndMute();
        rewardBasedVideo->Closed.Add(Once(closedAction, type));
        rewardBasedVideo->FailedToShow.Add(Once(closedAction, type));
        rewardBasedVideo->RewardEarned.Add(Once(rewardedAction, type));
        rewardBasedVideo->Show();
    } else if (type == AdType::Native && currentNativeAdView) {
        ShowNative();
    } else if (type == AdType::Interstitial || type == AdType::Reward) {
        // Only these two kinds answer when there is nothing to show; a banner or native ad that is
        // missing returns silently.
        StartRoutine(AnswerUnshown(type, closedAction));
    }
}

Routine AdMob::AnswerUnshown(AdType type, AdAction closedAction) {
    // Nothing was loaded to show. The caller hears it as a close without reward, once the gate is open again, as it
    // would of an ad that failed on screen.
    co_await EndOfFrame();
    Log::Info("AdMob::Show: nothing loaded for {}", type);
    OpenGate();
    if (closedAction) {
        closedAction(type);
    }
}

void AdMob::Hide(AdType type) {
    Log::Debug("AdMob::Hide: {}", type);
    BaseAd::Hide(type);
    SendShowAnalytics(AdsHide, kAdvertisement, type, "");
    // The view is only switched off and the banner only hidden; both are kept, so a later Show
    // needs no new load.
    if (type == AdType::Native && currentNativeAdView) {
        currentNativeAdView->SetActive(false);
    } else if (type == AdType::Banner && bannerView) {
        bannerView->Hide();
    }
}

void AdMob::Send(FirebaseEventName event, const AdUnitData& row, const std::string& result,
                 const std::string& message) {
    SendAnalytics(event, row.Name, row.AdUnitId, kAdvertisement, result, message);
}

Callback<const AdEvent&> AdMob::Once(AdAction action, AdType type) {
    if (!action) {
        return {};
    }
    // The action is moved out before it runs, so a second event or a call back into the ad cannot
    // run it again: a Closed raised twice reaches the caller once. The lambda is mutable because
    // it empties its own copy.
    return Unowned{[action = std::move(action), type]() mutable { std::exchange(action, {})(type); }};
}

// Banner

void AdMob::LoadBanner(const AdMobBannerAdData& row, const AdAction& loadedAction) {
    Send(AdsLoad, row);
    const Vec2 size(Screen::Size().x, Services::AdMob().AdaptiveBannerHeight(Screen::Size().x));
    Log::Debug("Banner adaptiveSize:{}", size.y);
    if (bannerView) {
        bannerView->Destroy();
    }
    bannerView = Services::AdMob().CreateAd(AdFormat::Banner);
    bannerView->SetLook({.position = row.Position, .size = size});
    bannerView->Loaded.Add({this, &AdMob::HandleBannerLoaded});
    bannerView->Loaded.Add(Once(loadedAction, AdType::Banner));
    bannerView->Load(row.AdUnitId);
    // Loading alone must not put the banner on screen; it stays hidden until Show.
    bannerView->Hide();
    CalculateAdHeight(*bannerView);
}

void AdMob::CalculateAdHeight(const NetworkAd& banner) {
    // Inside the editor the size is scaled from the dummy canvas to the screen: with a screen
    // twice as large in both directions, a banner 50 pixels high counts as 100. On a device the
    // factor is 1.
    const Vec2 scale = Services::Device().IsInsideEditor() ? Screen::Size() / DummyCanvasSize : Vec2(1);
    BannerSize = scale * banner.SizeInPixels();
}

void AdMob::HandleBannerLoaded() {
    const AdUnitData* row = currentPlatformSettings->FindBannerAd(kBannerRow);
    Send(AdsLoaded, row ? *row : currentPlatformSettings->CurrentBannerAd());
    Log::Debug("HandleAdLoaded event received");
    Log::Debug("Ad Height: {}, width: {}", bannerView->SizeInPixels().y, bannerView->SizeInPixels().x);
    OnAdLoaded(AdType::Banner);
    OnBannerAdLoaded(AdType::Banner);
}

// Interstitial

void AdMob::LoadInterstitial(const AdMobInterstitialAdData& row, const AdAction& loadedAction) {
    Send(AdsLoad, row);
    interstitialAd = Services::AdMob().CreateAd(AdFormat::Interstitial);
    interstitialAd->Closed.Add({this, &AdMob::OnInterstitialAdAdClose});
    interstitialAd->FailedToShow.Add({this, &AdMob::OnInterstitialAdAdFailedToShow});
    interstitialAd->FailedToLoad.Add({this, &AdMob::OnInterstitialAdAdFailedToLoad});
    interstitialAd->Loaded.Add({this, &AdMob::InterstitialAdOnAdLoaded});
    interstitialAd->Paid.Add({this, &AdMob::InterstitialAdOnPaidEvent});
    interstitialAd->Loaded.Add(Once(loadedAction, AdType::Interstitial));
    interstitialAd->Load(row.AdUnitId);

    const AdMobInterstitialAdData* repeating = currentPlatformSettings->FindInterstitialAd(kInterstitialRow);
    // This load used `row`, but the reports and the reload after a close go by the repeating row
    // when there is one. On such a reload `row` is this very field, and assigning it to itself
    // changes nothing.
    currentInterstitialAdData = repeating ? *repeating : row;
}

void AdMob::InterstitialAdOnAdLoaded(const AdEvent& event) {
    Log::Debug("ADMob Manager.Interstitial Loaded + {}", event.message);
    Send(AdsLoaded, currentInterstitialAdData);
    StartRoutine(InterstitialLoaded());
}

void AdMob::OnInterstitialAdAdClose(const AdEvent& event) {
    Send(AdsFinished, currentInterstitialAdData, "interstitial_ad_close", event.message);
    StartRoutine(InterstitialClosed());
    interstitialAd->Destroy();
    // The next interstitial is fetched at once. Nobody waits for it, hence the empty action.
    LoadInterstitial(currentInterstitialAdData, {});
}

void AdMob::InterstitialAdOnPaidEvent(const AdEvent& event) {
    Send(AdsFinished, currentInterstitialAdData, "interstitial_paid_event", event.message);
    StartRoutine(InterstitialFailed());
}

void AdMob::OnInterstitialAdAdFailedToLoad(const AdEvent& event) {
    Log::Info("OnInterstitialAdFailedToLoad : {}", event.message);
    Send(AdsFailed, currentInterstitialAdData, "interstitial_ad_failed_to_load", event.message);
    StartRoutine(InterstitialFailed());
}

void AdMob::OnInterstitialAdAdFailedToShow(const AdEvent& event) {
    Log::Info("OnInterstitialAdFailedToShow : {}", event.message);
    Send(AdsFailed, currentInterstitialAdData, "interstitial_ad_failed_to_show", event.message);
    StartRoutine(InterstitialFailed());
}

// Reward

void AdMob::LoadReward(const AdMobRewardAdData& row, const AdAction& loadedAction) {
    Send(AdsLoad, row);
    rewardBasedVideo = Services::AdMob().CreateAd(AdFormat::Rewarded);
    rewardBasedVideo->Loaded.Add({this, &AdMob::HandleRewardBasedVideoLoaded});
    rewardBasedVideo->RewardEarned.Add({this, &AdMob::HandleRewardBasedVideoRewarded});
    rewardBasedVideo->Closed.Add({this, &AdMob::HandleRewardBasedVideoClosed});
    rewardBasedVideo->FailedToLoad.Add({this, &AdMob::OnRewardAdFailedToLoad});
    rewardBasedVideo->FailedToShow.Add({this, &AdMob::OnRewardAdFailedToShow});
    rewardBasedVideo->Loaded.Add(Once(loadedAction, AdType::Reward));
    // Stored before the request, so that a handler called during Load already reports under the
    // right row.
    currentRewardAdData = row;
    rewardBasedVideo->Load(row.AdUnitId);
}

void AdMob::HandleRewardBasedVideoLoaded() {
    Send(AdsLoaded, currentRewardAdData);
    StartRoutine(RewardLoaded());
}

void AdMob::HandleRewardBasedVideoRewarded(const AdEvent& event) {
    Send(AdsFinished, currentRewardAdData, "user_earned_reward", event.message);
    StartRoutine(RewardSucceed());
    LoadReward(currentRewardAdData, {});
}

void AdMob::HandleRewardBasedVideoClosed(const AdEvent& event) {
    Send(AdsFinished, currentRewardAdData, "ad_closed", event.message);
    StartRoutine(RewardClosed());
    LoadReward(currentRewardAdData, {});
}

void AdMob::OnRewardAdFailedToLoad(const AdEvent& event) {
    Send(AdsFailed, currentRewardAdData, "ad_failed_to_load", event.message);
    StartRoutine(RewardLoadFailed());
}

void AdMob::OnRewardAdFailedToShow(const AdEvent& event) {
    // No close will follow, and the gate would stay shut for good. The caller hears of it as of a close, and the ad
    // that could not be shown is replaced, as after one that was.
    Send(AdsFailed, currentRewardAdData, "ad_failed_to_show", event.message);
    StartRoutine(RewardLoadFailed());
    LoadReward(currentRewardAdData, {});
}

// Native

AdMob::AdMobNativeAd AdMob::GetCurrentNativeAd() const {
    // Inside the editor nativeAd stays null, since LoadNative asks the network for nothing there;
    // the second value lets the receiver tell this case apart.
    return {nativeAd, Services::Device().IsInsideEditor(), nativeAdLoaded};
}

void AdMob::LoadNative(const AdMobNativeAdData& row, const AdAction& loadedAction) {
    // A request that comes while another is running is dropped, and its loadedAction is not
    // called. The flag falls again on success, on failure and in the editor's shortcut; a path
    // that left it set would block native ads for good.
    if (nativeAdRequesting) {
        Log::Warning("AdMob::LoadNative: already requesting");
        return;
    }
    Send(AdsLoad, row);
    nativeAdLoaded = false;
    nativeAdRequesting = true;
    if (currentNativeAdView) {
        Log::Debug("AdMob::LoadNative: destroy current native ad view");
    }
    NativeAdTargetPin::RebuildView(currentNativeAdView, row.ViewTemplate);

    // No request is sent in the editor; the load is reported as done before LoadNative returns.
    if (Services::Device().IsInsideEditor()) {
        OnAdLoaded(AdType::Native);
        loadedAction(AdType::Native);
        nativeAdLoaded = true;
        nativeAdRequesting = false;
        return;
    }
    // In spite of its name this holds the native ad being fetched. The previous one stays in
    // nativeAd until the new one has loaded.
    rewardAdLoader = Services::AdMob().CreateAd(AdFormat::Native);
    rewardAdLoader->Loaded.Add({this, &AdMob::HandleNativeRewardAdLoaded});
    rewardAdLoader->FailedToLoad.Add({this, &AdMob::HandleNativeRewardAdFailedToLoad});
    rewardAdLoader->Loaded.Add(Once(loadedAction, AdType::Native));
    rewardAdLoader->Load(row.AdUnitId);
}

const AdUnitData& AdMob::ReportedNativeRow() const {
    const AdUnitData* row = currentPlatformSettings->FindNativeAd(kNativeRow);
    return row ? *row : currentPlatformSettings->CurrentNativeAd();
}

void AdMob::HandleNativeRewardAdLoaded() {
    Send(AdsLoaded, ReportedNativeRow());
    if (nativeAd) {
        Log::Debug("AdMob::HandleNativeRewardAdLoaded: native Ad Destroy");
        nativeAd->Destroy();
    }
    nativeAd = rewardAdLoader;
    // The flags change before OnAdLoaded, so a listener that asks IsReady gets true.
    nativeAdLoaded = true;
    nativeAdRequesting = false;
    OnAdLoaded(AdType::Native);
    Log::Debug("AdMob::Native ad loaded.");
}

void AdMob::HandleNativeRewardAdFailedToLoad(const AdEvent& event) {
    Log::Info("AdMob::Native ad failed to load: {}", event.message);
    Send(AdsFailed, ReportedNativeRow());
    // nativeAdLoaded has been false since the request, so IsReady stays false even if nativeAd
    // still holds an older ad.
    nativeAdRequesting = false;
}

void AdMob::ShowNative() {
    if (NativeAdTargetPin::ShowView(*currentNativeAdView)) {
        Log::Debug("AdMob::Show: pin find");
    } else {
        // When no pin takes the view, only the log tells of it; the caller gets no answer.
        Log::Warning("AdMob::Show: Not Ad Target pin.");
    }
}

} // namespace palq
