/*
 * Runs AppLovin's interstitial and rewarded ads, and the set-up, display and revenue reporting
 * that its banners share. OnCreate makes one network ad per format; Init then subscribes to their
 * events and starts the network, so it has to come second. A load puts the caller's action in the
 * format's slot and remembers the settings row. The network's events send analytics, start the
 * base class's routines and finally answer the stored callers. After a close or a failed show the
 * same row is loaded again at once, after a failed load only with a growing delay.
 */
#include "game/platform/ads/AppLovin.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/render/Screen.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "services/Analytics.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

using enum FirebaseEventName;

constexpr const char* kAdvertisement = "AppLovin";
constexpr const char* kCurrency = "USD";

} // namespace

void AppLovin::OnCreate() {
    banner.ad = Services::AppLovin().CreateAd(AdFormat::Banner);
    interstitial.ad = Services::AppLovin().CreateAd(AdFormat::Interstitial);
    reward.ad = Services::AppLovin().CreateAd(AdFormat::Rewarded);
    // MeasureBanner multiplies this height by a row's FixedRatio, so it is set before the routine
    // below starts.
    screenHeight = Screen::Height();
    // Gives BannerSize a first value without waiting for a load; LoadBanner measures again with
    // the row it loads.
    StartRoutine(CalculateHeight(AppLovinSettings->FindBannerAd("FixedTopBannerAd")));
}

void AppLovin::OnDestroy() {
    for (const Slot* slot : {&banner, &interstitial, &reward}) {
        slot->ad->Destroy();
    }
}

// Needs the ads made by OnCreate, because the Subscribe methods dereference the slots' pointers.
// Handlers are added and settings filled in before Initialize, so that whatever the network
// reports once started finds its listeners.
void AppLovin::Init() {
    BaseAd::Init();
    SubscribeReward();
    SubscribeBanner();
    SubscribeInterstitial();

    AdNetwork& network = Services::AppLovin();
    network.Settings().dataProcessingOptions.clear();
    network.Settings().sdkKey = AppLovinSettings->SdkKey;
    network.Initialize(&AppLovin::OnInitialized);
}

void AppLovin::OnInitialized(const AdNetworkStatus& status) {
    SendInitializeAnalytics(status.succeeded ? AdsInitialized : AdsInitializeFailed, kAdvertisement, "", "");
}

void AppLovin::SetUserId(const std::string& id) {
    // An empty id leaves the setting as it was, so a call without a user does not erase an earlier
    // id.
    if (!id.empty()) {
        Services::AppLovin().Settings().userId = id;
    }
}

// A banner counts as ready whether or not it has loaded. A full-screen ad needs both a row from an
// earlier load call and a network ad that is loaded now.
bool AppLovin::IsReady(AdType type) const {
    return type == AdType::Banner || (type == AdType::Reward && currentRewardAd && reward.ad->IsLoaded()) ||
           (type == AdType::Interstitial && currentInterstitialAd && interstitial.ad->IsLoaded());
}

// A type without a branch, such as Native, loads nothing, and its loadedAction is not called.
void AppLovin::Load(AdType type, const AdAction& loadedAction) {
    if (type == AdType::Banner) {
        LoadBanner(AppLovinSettings->CurrentBannerAd(), loadedAction);
    } else if (type == AdType::Interstitial) {
        LoadInterstitial(AppLovinSettings->CurrentInterstitialAd(), loadedAction);
    } else if (type == AdType::Reward) {
        LoadReward(AppLovinSettings->CurrentRewardAd(), loadedAction);
    }
}

void AppLovin::Show(AdType type, const std::string& location, const AdAction& rewardedAction,
                    const AdAction& closedAction) {
    // The base goes first: it stores the location that the AdsShow event reports, and sending that
    // event clears it again.
    BaseAd::Show(type, location, rewardedAction, closedAction);
    SendShowAnalytics(AdsShow, kAdvertisement, type, "");

    if (type == AdType::Reward && currentRewardAd) {
        // The actions are stored before the ad is shown, so they are in place however soon the
        // network answers. The handlers of AnswerCallers use them up.
        reward.rewarded.Add(rewardedAction);
        reward.closed.Add(closedAction);
        reward.ad->Show();
    } else if (type == AdType::Interstitial && currentInterstitialAd) {
        // Only the close is answered for an interstitial; rewardedAction is not kept.
        interstitial.closed.Add(closedAction);
        interstitial.ad->Show();
    } else if (type == AdType::Banner && !AppLovinSettings->BannerAds.empty()) {
        banner.ad->Show();
    }
}

void AppLovin::Hide(AdType type) {
    BaseAd::Hide(type);
    SendShowAnalytics(AdsHide, kAdvertisement, type, "");
    if (type == AdType::Banner && !AppLovinSettings->BannerAds.empty()) {
        banner.ad->Hide();
    }
}

// Like the base's other analytics calls, this empties LastAdLocation, so it must not come between
// BaseAd::Show and SendShowAnalytics.
void AppLovin::Send(FirebaseEventName event, const AdUnitData& row, const std::string& result,
                    const std::string& message) {
    SendAnalytics(event, row.Name, row.AdUnitId, kAdvertisement, result, message);
}

void AppLovin::Trace(NetworkAd::Event& event, const char* prefix) {
    // The handler keeps the pointer and not a copy of the text, so the prefix must live as long as
    // the subscription. String literals do.
    event.Add({this, [prefix](const AdEvent& details) { Log::Debug("{}{}", prefix, details.placement); }});
}

/// To be subscribed last: the callers hear of an event after the adapter has dealt with it.
void AppLovin::AnswerCallers(Slot& slot, AdType type) {
    // The list is taken out of the slot before it is called. A callback that asks for another load
    // therefore adds to a fresh list and waits for the next ad, instead of changing the list being
    // run.
    const auto answerLoad = [&slot, type] { std::exchange(slot.loaded, {})(type); };
    const auto answerReward = [&slot, type] { slot.rewarded(type); };
    // The callers of an ad that could not be shown hear of it as of a close without reward: left waiting, they could
    // not tell the player, and the next ad would pay them as well.
    const auto answerClose = [&slot, type] {
        // Cleared before the closed callbacks run: one of them may show the next ad, and clearing
        // afterwards would drop the reward action it has just added.
        slot.rewarded.Clear();
        std::exchange(slot.closed, {})(type);
    };
    slot.ad->Loaded.Add({this, answerLoad});
    slot.ad->RewardEarned.Add({this, answerReward});
    slot.ad->Closed.Add({this, answerClose});
    slot.ad->FailedToShow.Add({this, answerClose});
}

// Waits twice as long after each failure in a row: the first gives 1 << 1 = 2, the second 4, the
// sixth 64, and from the seventh on it stays at 64. The counter is the caller's own, one per
// format, and goes back to 0 on a successful load or a new load request.
void AppLovin::RetryLater(int& failures, Callback<> load) {
    constexpr int kMostDoublings = 6;
    ++failures;
    CallAfter(static_cast<float>(1 << std::min(kMostDoublings, failures)), std::move(load));
}

// Reward

void AppLovin::SubscribeReward() {
    NetworkAd& ad = *reward.ad;
    ad.Loaded.Add({this, &AppLovin::OnRewardedAdLoadedEvent});
    ad.FailedToLoad.Add({this, &AppLovin::OnRewardedAdLoadFailedEvent});
    Trace(ad.Displayed, "AppLovin::OnRewardedAdDisplayedEvent: ");
    ad.FailedToShow.Add({this, &AppLovin::OnRewardedAdFailedToDisplayEvent});
    Trace(ad.Clicked, "AppLovin::OnRewardedAdClickedEvent: ");
    ad.Closed.Add({this, &AppLovin::OnRewardedAdHiddenEvent});
    ad.RewardEarned.Add({this, &AppLovin::OnRewardedAdReceivedRewardEvent});
    ad.Paid.Add({this, &AppLovin::OnRewardedAdRevenuePaidEvent});
    AnswerCallers(reward, AdType::Reward);
}

void AppLovin::LoadReward(const AppLovinRewardAdData& row, const AdAction& loadedAction) {
    // Callers add up while loads fail; the first load that succeeds answers them all together.
    reward.loaded.Add(loadedAction);
    // Kept as a copy, because retries and the reloads after a close use the row long after this
    // call has returned.
    currentRewardAd = row;
    retryRewardAdCount = 0;
    LoadCurrentRewardAd();
}

void AppLovin::LoadCurrentRewardAd() {
    Send(AdsLoad, currentRewardAd.value());
    reward.ad->Load(currentRewardAd->AdUnitId);
}

void AppLovin::OnRewardedAdLoadedEvent(const AdEvent& event) {
    Log::Debug("AppLovin::OnRewardedAdLoadedEvent: {}", event.placement);
    Send(AdsLoaded, currentRewardAd.value());
    retryRewardAdCount = 0;
    StartRoutine(RewardLoaded());
}

void AppLovin::OnRewardedAdLoadFailedEvent(const AdEvent& event) {
    Log::Info("AppLovin::OnRewardedAdLoadFailedEvent: {}", event.message);
    Send(AdsFailed, currentRewardAd.value(), "reward_ad_failed_to_load", event.message);
    // The routine serves failed loads and failed shows alike: it opens the gate for full-screen
    // ads at the end of the frame.
    StartRoutine(RewardLoadFailed());
    RetryLater(retryRewardAdCount, {this, &AppLovin::LoadCurrentRewardAd});
}

void AppLovin::OnRewardedAdFailedToDisplayEvent(const AdEvent& event) {
    Log::Info("AppLovin::OnRewardedAdFailedToDisplayEvent: Placement: {}, Message: {}", event.placement, event.message);
    Send(AdsFailed, currentRewardAd.value(), "reward_ad_failed_to_display", event.message);
    StartRoutine(RewardLoadFailed());
    // Loads at once, without RetryLater; the delays begin only if this load fails in turn.
    LoadCurrentRewardAd();
}

void AppLovin::OnRewardedAdHiddenEvent(const AdEvent& event) {
    Log::Debug("AppLovin::OnRewardedAdHiddenEvent: {}", event.placement);
    Send(AdsFinished, currentRewardAd.value(), "reward_ad_hidden", event.placement);
    // The routine waits for the end of the frame, so the callers in reward.closed, answered during
    // this event, hear of the close before the listeners of OnAdClosed.
    StartRoutine(RewardClosed());
    // Fetches the next ad ahead of demand. An earlier success has emptied reward.loaded, so this
    // load answers only callers added since.
    LoadCurrentRewardAd();
}

void AppLovin::OnRewardedAdReceivedRewardEvent(const AdEvent& event) {
    Log::Debug("AppLovin::OnRewardedAdReceivedRewardEvent: {}", event.placement);
    StartRoutine(RewardSucceed());
}

void AppLovin::OnRewardedAdRevenuePaidEvent(const AdEvent& event) {
    Log::Debug("AppLovin::OnRewardedAdRevenuePaidEvent: {}", event.placement);
    ReportRevenue(event);
}

// Interstitial

void AppLovin::SubscribeInterstitial() {
    NetworkAd& ad = *interstitial.ad;
    ad.Loaded.Add({this, &AppLovin::OnInterstitialLoadedEvent});
    ad.FailedToLoad.Add({this, &AppLovin::OnInterstitialLoadFailedEvent});
    ad.FailedToShow.Add({this, &AppLovin::OnInterstitialFailedToDisplayEvent});
    ad.Closed.Add({this, &AppLovin::OnInterstitialHiddenEvent});
    ad.Paid.Add({this, &AppLovin::OnInsterstitialAdRevenuePaidEvent});
    // This also listens for RewardEarned, which has no effect here because Show does not fill
    // interstitial.rewarded.
    AnswerCallers(interstitial, AdType::Interstitial);
}

// Takes the same steps as LoadReward, with its own row and retry counter, so the two formats load
// and fail independently.
void AppLovin::LoadInterstitial(const AppLovinInterstitialAdData& row, const AdAction& loadedAction) {
    interstitial.loaded.Add(loadedAction);
    currentInterstitialAd = row;
    retryInterstitialAdCount = 0;
    LoadCurrentInterstitialAd();
}

void AppLovin::LoadCurrentInterstitialAd() {
    Send(AdsLoad, currentInterstitialAd.value());
    interstitial.ad->Load(currentInterstitialAd->AdUnitId);
}

void AppLovin::OnInterstitialLoadedEvent() {
    Send(AdsLoaded, currentInterstitialAd.value());
    // The next run of failures starts again from the shortest delay.
    retryInterstitialAdCount = 0;
    StartRoutine(InterstitialLoaded());
}

void AppLovin::OnInterstitialLoadFailedEvent(const AdEvent& event) {
    Send(AdsFailed, currentInterstitialAd.value(), "interstitial_ad_failed_to_load", event.message);
    StartRoutine(InterstitialFailed());
    RetryLater(retryInterstitialAdCount, {this, &AppLovin::LoadCurrentInterstitialAd});
}

void AppLovin::OnInterstitialFailedToDisplayEvent(const AdEvent& event) {
    Send(AdsFailed, currentInterstitialAd.value(), "interstitial_ad_failed_to_display", event.message);
    StartRoutine(InterstitialFailed());
    LoadCurrentInterstitialAd();
}

void AppLovin::OnInterstitialHiddenEvent(const AdEvent& event) {
    Send(AdsFinished, currentInterstitialAd.value(), "interstitial_ad_hidden", event.placement);
    // Besides opening the gate, this routine counts the closed interstitial in AdSystem.
    StartRoutine(InterstitialClosed());
    LoadCurrentInterstitialAd();
}

void AppLovin::OnInsterstitialAdRevenuePaidEvent(const AdEvent& event) {
    Log::Debug("AppLovin::OnInsterstitialAdRevenuePaidEvent: Revenue: {}", event.revenue);
    ReportRevenue(event);
}

// Revenue

void AppLovin::ReportRevenue(const AdEvent& event) {
    for (const auto report : {&AppLovin::SendAttributionAdRevenue, &AppLovin::SendAppLovinAdRevenue}) {
        // Each report has its own try: if the attribution report throws, the error is logged and
        // the analytics report is still sent. The exception also stays out of the network's event
        // dispatch.
        try {
            report(event);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            FirebaseManager::Instance().Log(AppError, {{FirebaseEventParameterName::Message, error.what()}});
        }
    }
}

void AppLovin::SendAttributionAdRevenue(const AdEvent& event) {
    Services::Attribution().SendAdRevenue(
        {kAdvertisement, kCurrency, event.revenue, event.unitId, event.networkName, event.placement});
}

void AppLovin::SendAppLovinAdRevenue(const AdEvent& event) {
    // Past the facade, which would turn the values into snake case.
    Services::Analytics().LogEvent("ad_impression", {{"ad_platform", kAdvertisement},
                                                     {"ad_source", event.networkName},
                                                     {"ad_unit_name", event.unitId},
                                                     {"ad_format", ToUpper(ToString(event.format))},
                                                     {"value", event.revenue},
                                                     {"currency", kCurrency}});
}

} // namespace palq
