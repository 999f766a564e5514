/*
 * Loads, measures and reports the banner. LoadBanner sets the look, starts the load, hides the
 * strip until Show is called and has BannerSize measured at the end of the frame. On a device the
 * network's events report the outcome; inside the editor a routine plays the part of a successful
 * load. Both ways meet in AnnounceBanner, and the caller's action follows it.
 */
#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Widget.hpp"
#include "game/platform/ads/AppLovin.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

using enum FirebaseEventName;

/// A banner refreshes itself all the time; only its first loads are reported.
constexpr int kReportedBannerLoads = 4;
// Adds a tenth to the standard height: 50 becomes 55 on a phone, 90 becomes 99 on a tablet.
constexpr float kHeuristicHeightFactor = 1.1f;

} // namespace

void AppLovin::SubscribeBanner() {
    NetworkAd& ad = *banner.ad;
    ad.Loaded.Add({this, &AppLovin::OnBannerAdLoadedEvent});
    ad.FailedToLoad.Add({this, &AppLovin::OnBannerAdLoadFailedEvent});
    Trace(ad.Clicked, "AppLovin::OnBannerAdClickedEvent: Revenue: ");
    ad.Paid.Add({this, &AppLovin::OnBannerAdRevenuePaidEvent});
    Trace(ad.Expanded, "AppLovin::OnBannerAdExpanedEvent: Revenue: ");
    ad.Collapsed.Add({this, &AppLovin::OnBannerAdCollapsedEvent});
    AnswerCallers(banner, AdType::Banner);
}

void AppLovin::LoadBanner(const AppLovinBannerAdData& row, const AdAction& loadedAction) {
    Send(AdsLoad, row);
    const Vec2 size(Screen::Size().x, Services::AppLovin().AdaptiveBannerHeight(Screen::Size().x));
    banner.ad->SetLook({AdPosition::Top, size, AppLovinSettings->BackgroundColor});
    if (Services::Device().IsInsideEditor()) {
        // No network load is started in the editor, so the action goes to the routine and not into
        // banner.loaded, where it would wait for an event.
        StartRoutine(VirtualLoadEvent(row, loadedAction));
    } else {
        banner.loaded.Add(loadedAction);
        banner.ad->Load(row.AdUnitId);
    }
    // Loading must not put the strip on screen. This also sets the base's state to hidden and
    // sends an AdsHide event.
    Hide(AdType::Banner);
    StartRoutine(CalculateHeight(row));
}

Routine AppLovin::VirtualLoadEvent(AppLovinBannerAdData row, AdAction loadedAction) {
    constexpr float kLoadSeconds = 0.1f;
    co_await Seconds(kLoadSeconds);
    Send(AdsLoaded, row);
    // Keeps the order of a real load: listeners first, then the caller that asked for it.
    AnnounceBanner();
    co_await EndOfFrame();
    loadedAction(AdType::Banner);
}

Routine AppLovin::CalculateHeight(AppLovinBannerAdData row) {
    co_await EndOfFrame();
    BannerSize = MeasureBanner(row);
    Log::Debug("AppLovin::CalculateHeight::BannerSize: ({}, {}), IsTable: {}", BannerSize.x, BannerSize.y,
               BoolText(Services::AppLovin().IsTablet()));
}

Vec2 AppLovin::MeasureBanner(const AppLovinBannerAdData& row) const {
    if (Services::Device().IsInsideEditor()) {
        const Ref<SceneObject> dummy = Scenes::Overlay().Find(kDummyBannerName);
        // Inactive children count too, so the dummy can be measured while hidden. Without a dummy
        // or a widget the tablet height of 90 is used.
        const Ref<ui::Widget> strip = dummy ? dummy->GetInChildren<ui::Widget>(IncludeInactive::Yes) : nullptr;
        return {TableBannerSize.x, strip ? strip->Size.y : TableBannerSize.y};
    }

    const Vec2 standard = Services::AppLovin().IsTablet() ? TableBannerSize : MobileBannerSize;
    const float width = Screen::Size().x;
    switch (row.BannerSizeDetermine) {
    case BannerSizeDetermineType::Heuristic:
        return {standard.x, standard.y * kHeuristicHeightFactor};
    // Spans the whole screen width and leaves the height for that width to the network.
    case BannerSizeDetermineType::Adaptive: {
        const float height = Services::AppLovin().AdaptiveBannerHeight(width);
        Log::Debug("AppLovin:: GetAdaptiveBannerHeight: {}", height);
        return {width, height};
    }
    case BannerSizeDetermineType::Fixed:
        // The ratio is a share of the screen height: with 0.05 and a height of 2000 the banner is
        // 100 high.
        return {width, row.FixedRatio * static_cast<float>(screenHeight)};
    default:
        return standard;
    }
}

void AppLovin::AnnounceBanner() {
    OnAdLoaded(AdType::Banner);
    OnTopBannerAdLoaded(AdType::Banner);
}

void AppLovin::OnBannerAdLoadedEvent(const AdEvent& event) {
    Log::Debug("AppLovin::OnBannerAdLoadedEvent: {}", event.placement);
    if (!disableBannerAnalytics) {
        // The counter is raised before the comparison: loads 1 to 3 are sent with an empty
        // message, load 4 sets the flag and is sent with the closing message, and later ones are
        // only announced.
        disableBannerAnalytics = ++sendCountBannerAnalytics >= kReportedBannerLoads;
        Send(AdsLoaded, AppLovinSettings->CurrentBannerAd(), "",
             disableBannerAnalytics ? "Stop analytics to reduce applovin loaded logs" : "");
    }
    AnnounceBanner();
}

void AppLovin::OnBannerAdLoadFailedEvent(const AdEvent& event) {
    // No RetryLater here, unlike the full-screen formats; callers in banner.loaded stay there
    // until a load succeeds.
    Send(AdsFailed, AppLovinSettings->CurrentBannerAd(), "banner_ad_failed_to_load", event.message);
    Log::Info("AppLovin::OnBannerAdLoadFailedEvent : {}", event.message);
    OpenGate();
}

void AppLovin::OnBannerAdRevenuePaidEvent(const AdEvent& event) {
    Log::Debug("AppLovin::OnBannerAdRevenuePaidEvent: Revenue: {}", event.revenue);
    ReportRevenue(event);
}

void AppLovin::OnBannerAdCollapsedEvent(const AdEvent& event) {
    Log::Debug("AppLovin::OnBannerAdCollapsedEvent: Revenue: {}", event.placement);
    Send(AdsFinished, AppLovinSettings->CurrentBannerAd(), "banner_ad_collapsed", event.placement);
}

} // namespace palq
