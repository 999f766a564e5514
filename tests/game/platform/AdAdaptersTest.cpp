/*
 * Checks each ad adapter through the shared AdSystem, with a local ad service in place of the
 * networks. A test usually makes one adapter serve every format, loads and shows ads, taps the
 * local ad's buttons, then compares the callbacks it heard and the analytics that were sent.
 * Switchboard makes loads, shows or attribution fail on demand. Answers arrive in later frames, so
 * steps stand between a request and its check. Some tests call an adapter directly, to reach cases
 * that AdSystem would turn away.
 */
#include "PlatformTest.hpp"
#include "engine/Engine.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Label.hpp"
#include "game/platform/ads/AdMob.hpp"
#include "game/platform/ads/AppLovin.hpp"
#include "game/platform/ads/NativeAdTargetPin.hpp"
#include "game/platform/ads/TessaryAds.hpp"
#include "game/platform/ads/VendorAds.hpp"
#include "services/local/LocalAd.hpp"

namespace palq {
namespace {

using enum AdSystem::AdType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Heard = std::vector<std::string>;

class AdAdaptersTest : public PlatformTest {
protected:
    AdAdaptersTest() { StartPlatform(); }

    static AdSystem& Ads() { return *AdSystem::Instance; }

    /// Has that adapter alone serve every format.
    template <class Adapter>
    static Adapter& ServeBy() {
        // The adapter must already be in the scene, since the result of Find is dereferenced
        // unchecked.
        Adapter& adapter = *Scenes::Find<Adapter>();
        adapter.Active = adapter.Banner = adapter.Interstitial = adapter.Reward = adapter.Native = true;
        // Each row keeps its format but now holds this adapter alone, so no other adapter can step
        // in and hide a failure.
        for (AdSystem::AdStrategy& strategy : Ads().AdStrategies) {
            strategy = {strategy.Type, AdSystem::AdStrategyType::Sequence, {{adapter}}};
        }
        return adapter;
    }

    /// The game is to have resumed before any answer comes.
    AdSystem::AdAction Note(const char* what) {
        return Unowned{[this, what](AdSystem::AdType type) {
            // A callback that comes while the engine is paused gets a suffix, so the plain lists
            // expected below also prove that the game had resumed.
            heard.push_back(fmt::format("{} {}{}", what, type, Engine::Current().IsPaused() ? " while paused" : ""));
        }};
    }

    bool LoadAndShow(AdSystem::AdType type) {
        Ads().Load(type, Note("loaded"));
        // One frame is enough for the local service to answer a load.
        Step();
        return Show(type);
    }

    bool Show(AdSystem::AdType type) { return Ads().Show(type, "Lobby", Note("rewarded"), Note("closed")); }

    // Finishing after the full length earns a reward; tests tap AdClose instead to leave without
    // one.
    void WatchToTheEnd() {
        Wait(LocalAd::kSeconds);
        Tap("AdFinish");
    }

    void ExpectBannerAndFullScreenAds() {
        Ads().RefreshRewardButtons = Unowned{[this] { ++lobbyRefreshes; }};
        Ads().CountClosedInterstitial = Unowned{[this] { ++closedInterstitials; }};

        Ads().Load(Banner, Note("loaded"));
        Step();
        // Loading a banner must not put it on screen. Its size is known from here on, before it is
        // shown.
        EXPECT_FALSE(CanTap("AdBanner"));
        EXPECT_EQ(Ads().GetAdSize(Banner), Vec2(720, 90));
        EXPECT_TRUE(Show(Banner));
        EXPECT_TRUE(CanTap("AdBanner"));
        Ads().Hide(Banner);
        EXPECT_FALSE(CanTap("AdBanner"));

        EXPECT_TRUE(LoadAndShow(Interstitial));
        WatchToTheEnd();
        EXPECT_TRUE(LoadAndShow(Reward));
        // Counted before the ad is watched, so that the automatic load after it closes cannot blur
        // the number.
        EXPECT_EQ(lobbyRefreshes, 1);
        WatchToTheEnd();
        EXPECT_TRUE(Show(Reward)) << "The next ad is loaded without being asked for";
        // Closed early, so the list below ends with a second close but has no second reward. It
        // also has a single "loaded Reward", as the automatic load does not call the old callback.
        Tap("AdClose");

        EXPECT_EQ(heard, (Heard{"loaded Banner", "loaded Interstitial", "closed Interstitial", "loaded Reward",
                                "rewarded Reward", "closed Reward", "closed Reward"}));
        // The two rewarded ads closed as well but are not counted here.
        EXPECT_EQ(closedInterstitials, 1);
        EXPECT_FALSE(Ads().IsFullScreenAdShowing);
        EXPECT_TRUE(Ads().IsReady(Interstitial));
    }

    /// A full-screen ad that fails on screen is answered as a close without reward once the gate is open again, and is
    /// replaced; the next one pays its own caller only.
    void ExpectAFailedShowToBeAnsweredAsAClose() {
        // Loading still works and Show still returns true; the failure comes only afterwards, on
        // screen.
        Switchboard::Set(LocalService::Ads, Outcome::ShowError);
        for (const AdSystem::AdType type : {Interstitial, Reward}) {
            SCOPED_TRACE(fmt::format("{}", type));
            EXPECT_TRUE(LoadAndShow(type));
            Step(2);
            EXPECT_FALSE(Ads().IsFullScreenAdShowing);
        }

        // The service must work again before the replacement is shown. That ad is not loaded by
        // the test.
        Switchboard::Reset();
        Step(2);
        EXPECT_TRUE(Show(Reward));
        WatchToTheEnd();
        // Each failed show gives one close and no reward. The last ad pays once; callbacks left
        // over from the failed one would add more entries.
        EXPECT_EQ(heard, (Heard{"loaded Interstitial", "closed Interstitial", "loaded Reward", "closed Reward",
                                "rewarded Reward", "closed Reward"}));
    }

    Heard heard;
    int lobbyRefreshes = 0;
    int closedInterstitials = 0;
};

TEST_F(AdAdaptersTest, AdMobShowsAllFourFormats) {
    ServeBy<AdMob>();
    ExpectBannerAndFullScreenAds();
    EXPECT_THAT(Sent("ads_show"),
                Contains(R"({"advertisement":"ad_mob","ads_type":"interstitial","message":"-","location":"lobby"})"));
    EXPECT_THAT(Sent("ads_hide"), testing::Each(HasSubstr(R"("location":"-")")));

    // A native ad has no place of its own: its view becomes a child of the pin, so a pin must be
    // in the scene before the show.
    const SceneObject& pin = Spawn<NativeAdTargetPin>().Object();
    EXPECT_TRUE(LoadAndShow(Native));
    // An assertion and not an expectation, because the label below is dereferenced.
    ASSERT_TRUE(pin.GetInChildren<AdMobNativeAdView>());
    EXPECT_EQ(pin.GetInChildren<ui::Label>()->Text, "Test ad");
    Ads().Hide(Native);
    // Hiding takes the view off the pin.
    EXPECT_FALSE(pin.GetInChildren<AdMobNativeAdView>());
}

TEST_F(AdAdaptersTest, AppLovinShowsAllButNativeAndReportsRevenue) {
    ServeBy<AppLovin>();
    ExpectBannerAndFullScreenAds();
    // The format is switched on, but this adapter has no native ads, so nothing is shown.
    EXPECT_FALSE(LoadAndShow(Native));
    EXPECT_THAT(Sent("ad_impression"),
                Contains(R"({"ad_platform":"AppLovin","ad_source":"AppLovin","ad_unit_name":"applovin-reward",)"
                         R"("ad_format":"REWARDED","value":0.01,"currency":"USD"})"));
    // One banner, one interstitial and two rewarded ads were shown, which makes four. The refused
    // native ad reports no revenue.
    EXPECT_EQ(Local().attribution.Recent().size(), 4);

    // With attribution failing, the error is logged and reported once, and the fifth ad_impression
    // is still sent: one receiver must not hold up the other.
    Switchboard::Set(LocalService::Attribution, Outcome::Error);
    Show(Interstitial);
    Tap("AdClose");
    EXPECT_EQ(TakeErrors("out of order"), 1);
    EXPECT_EQ(Sent("app_error").size(), 1);
    EXPECT_EQ(Sent("ad_impression").size(), 5);
}

TEST_F(AdAdaptersTest, TheHouseShowsOneNativeAdAndNothingElse) {
    ServeBy<TessaryAds>();
    for (const AdSystem::AdType type : {Banner, Interstitial, Reward}) {
        EXPECT_FALSE(LoadAndShow(type));
    }
    const LogReader log(LogLevel::Warning);
    // Loaded here and again in the next line, yet a single view may exist, inactive ones included.
    // This first load has no callback, so one "loaded Native" is heard.
    Ads().Load(Native);
    EXPECT_TRUE(LoadAndShow(Native));
    // No pin was spawned. The show still returns true, but it warns that the ad has nowhere to go.
    EXPECT_EQ(log.Count("Not Ad Target pin."), 1);
    EXPECT_EQ(Scenes::FindAll<TessaryNativeAdView>(IncludeInactive::Yes).size(), 1);
    EXPECT_EQ(heard, Heard{"loaded Native"});
    EXPECT_EQ(*BaseAd::LastAdLocation, "Lobby");
}

TEST_F(AdAdaptersTest, AsShippedAHouseAdStandsInForANativeAdThatDidNotLoad) {
    Spawn<NativeAdTargetPin>();
    // ServeBy is not called here, so the strategies are those of the shipped settings.
    Switchboard::Set(LocalService::Ads, Outcome::NoFill);
    LoadAndShow(Native);
    EXPECT_TRUE(Scenes::Find<TessaryNativeAdView>());

    Switchboard::Reset();
    LoadAndShow(Native);
    EXPECT_TRUE(Scenes::Find<AdMobNativeAdView>());
    // Once the network has an ad again, the house ad must go, or both would share the place.
    EXPECT_FALSE(Scenes::Find<TessaryNativeAdView>());
}

TEST_F(AdAdaptersTest, ShowingBeforeAnyViewExistsShowsNothing) {
    // Called on the adapters themselves with nothing loaded and empty callbacks. Each call must
    // return without creating a widget.
    AdMob::Instance->Show(Banner, "Lobby", {}, {});
    AdMob::Instance->Show(Native, "Lobby", {}, {});
    Scenes::Find<TessaryAds>()->Show(Native, "Lobby", {}, {});
    Scenes::Find<AppLovin>()->Show(Banner, "Lobby", {}, {});
    EXPECT_FALSE(Scenes::Find<ui::Widget>());
}

TEST_F(AdAdaptersTest, AppLovinAnswersAFailedShowAndPaysOnceAfterIt) {
    ServeBy<AppLovin>();
    ExpectAFailedShowToBeAnsweredAsAClose();
}

TEST_F(AdAdaptersTest, AdMobAnswersAFailedShowAndPaysOnceAfterIt) {
    ServeBy<AdMob>();
    ExpectAFailedShowToBeAnsweredAsAClose();
}

TEST_F(AdAdaptersTest, AdMobAnswersAShowOfAFullScreenAdThatIsNotLoaded) {
    ServeBy<AdMob>();
    for (const AdSystem::AdType type : {Interstitial, Reward}) {
        // Calls the adapter directly, because AdSystem passes over one that is not ready. The gate
        // shuts at once and must open again with a close, or every later full-screen ad would be
        // held back.
        AdMob::Instance->Show(type, "Lobby", Note("rewarded"), Note("closed"));
        EXPECT_TRUE(Ads().IsFullScreenAdShowing);
        Step(2);
        EXPECT_FALSE(Ads().IsFullScreenAdShowing);
    }
    EXPECT_EQ(heard, (Heard{"closed Interstitial", "closed Reward"}));
}

TEST_F(AdAdaptersTest, AppLovinRetriesAtDoublingIntervalsUntilALoadSucceeds) {
    ServeBy<AppLovin>();
    // Counts load requests by their analytics event. There must be no new one after exactly the
    // given time and one new one a frame later, so a retry that comes early fails as well as one
    // that comes late.
    const auto expectRetryAfter = [&](float seconds) {
        const std::size_t loads = Sent("ads_load").size();
        Wait(seconds);
        EXPECT_EQ(Sent("ads_load").size(), loads) << seconds;
        Step();
        EXPECT_EQ(Sent("ads_load").size(), loads + 1) << seconds;
    };
    for (const AdSystem::AdType type : {Reward, Interstitial}) {
        Switchboard::Set(LocalService::Ads, Outcome::NoFill);
        Ads().Load(type);
        // The interval doubles from 2 up to 64 seconds and then stays there, which is why 64
        // stands twice.
        for (const float seconds : {2, 4, 8, 16, 32, 64, 64}) {
            expectRetryAfter(seconds);
        }
        Switchboard::Reset();
        // The next retry is due within 64 seconds and now succeeds. This also leaves Reward
        // loaded, so it adds no requests while Interstitial is counted.
        Wait(65);
        EXPECT_TRUE(Show(type));

        // Set before the tap, because closing starts the next load and that one has to fail. The
        // retry after 2.1 seconds shows that a success has put the interval back to 2; had it
        // stayed at 64, no ad would be ready.
        Switchboard::Set(LocalService::Ads, Outcome::NoFill);
        Tap("AdClose");
        Switchboard::Reset();
        Wait(2.1f);
        EXPECT_TRUE(Ads().IsReady(type));
    }
}

TEST_F(AdAdaptersTest, AppLovinMeasuresItsBannerAndReportsOnlyFourLoads) {
    using enum BannerSizeDetermineType;
    // A reference into the adapter's own settings, so a rule changed in the loop applies to the
    // next load.
    AppLovinBannerAdData& row = ServeBy<AppLovin>().AppLovinSettings->BannerAds.at(0);
    row.FixedRatio = 0.125f;
    // The heuristic heights are a tenth above the default ones: 50 becomes 55 and 90 becomes 99.
    for (const auto& [rule, tablet, size] : {std::tuple{Default, false, Vec2(320, 50)},
                                             {Default, true, {728, 90}},
                                             {Heuristic, false, {320, 55}},
                                             {Heuristic, true, {728, 99}},
                                             {Fixed, false, {720, 160}}}) {
        row.BannerSizeDetermine = rule;
        Local().appLovin.tablet = tablet;
        Ads().Load(Banner);
        Step();
        EXPECT_EQ(Ads().GetAdSize(Banner), size);
    }
    // Five banners were loaded. The fourth event carries the note that reporting stops, and the
    // fifth load sends none.
    ASSERT_EQ(Sent("ads_loaded").size(), 4);
    EXPECT_THAT(Sent("ads_loaded").back(), HasSubstr("stop analytics to reduce applovin loaded logs"));
}

TEST_F(AdAdaptersTest, AdMobAsksForOneNativeAdAtATime) {
    ServeBy<AdMob>();
    Ads().Load(Native, Note("first"));
    // Asked while the first request is still open, this one is dropped together with its callback.
    Ads().Load(Native, Note("second"));
    EXPECT_FALSE(Ads().IsReady(Native));
    Step();
    EXPECT_EQ(heard, Heard{"first Native"});
    EXPECT_EQ(Sent("ads_load").size(), 1);
}

TEST_F(AdAdaptersTest, AdMobChoosesItsSettingsByPlatform) {
    AdMob& adMob = ServeBy<AdMob>();
    // A reference into the settings. Init reads the platform, so it must be called again after
    // each change.
    TargetPlatform& platform = adMob.OSSettings->Value().RuntimePlatform;
    platform = TargetPlatform::Ios;
    adMob.Init();
    Ads().Load(Reward);
    EXPECT_THAT(Sent("ads_load"), ElementsAre(HasSubstr("admob-ios-reward")));

    platform = TargetPlatform::Windows;
    EXPECT_THROW(adMob.Init(), std::runtime_error);
    // The same platform that has just thrown is accepted once test mode is on.
    adMob.UseTest = true;
    adMob.Init();
    EXPECT_THAT(Services::AdMob().Settings().testDeviceIds, ElementsAre("SIMULATOR", "local-device"));
}

TEST_F(AdAdaptersTest, InsideTheEditorTheAdaptersAnswerForTheNetworks) {
    Local().device.insideEditor = true;
    Switchboard::Set(LocalService::Ads, Outcome::Error);
    Ads().Load(Banner, Note("loaded"));
    Ads().Load(Native, Note("loaded"));
    Wait(0.1f);
    // Native is heard first and twice, although the banner was asked for first. All of it arrives
    // while the service is set to fail.
    EXPECT_EQ(heard, (Heard{"loaded Native", "loaded Native", "loaded Banner"}));
    EXPECT_TRUE(AdMob::Instance->GetCurrentNativeAd().Dummy);
}

TEST_F(AdAdaptersTest, AnInactiveAdapterNeverHasAnAd) {
    ServeBy<VendorMediationAds>().Init();
    EXPECT_FALSE(LoadAndShow(Reward));
    VendorMediationAds::Instance->Show(Reward, "Lobby", {}, {});
    // The exact match allows one entry, so the refused LoadAndShow before it sent none. The direct
    // call is still reported, though no ad exists.
    EXPECT_THAT(Sent("ads_show"), ElementsAre(HasSubstr("vendor_mediation_ads")));
}

} // namespace
} // namespace palq
