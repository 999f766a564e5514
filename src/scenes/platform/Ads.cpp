/*
 * Puts an AdSystem on an object and one child under it for each adapter, named after the adapter's
 * class. Those names are the link to ads/AdSystem.json: its switches and strategies find their
 * adapters by them. So the adapters have to be added, with their own settings, before the file is
 * applied. Renaming an adapter class means changing the file as well.
 */
#include "scenes/platform/Ads.hpp"

#include "game/core/settings/SettingsAssets.hpp"
#include "game/platform/ads/AdMob.hpp"
#include "game/platform/ads/AppLovin.hpp"
#include "game/platform/ads/TessaryAds.hpp"
#include "game/platform/ads/VendorAds.hpp"
#include "scenes/platform/NativeAdViews.hpp"
#include "scenes/platform/PlatformAssets.hpp"

namespace palq {
namespace {

// The form of ads/AdSystem.json, where an adapter goes by the name of its class.

struct RatioRow {
    std::string Ad;
    float Ratio = 0;

    PALQ_JSON_FIELDS(Ad, Ratio)
};

// One row for each strategy. Ads fills the sequence and Ratios the random choice;
// SelectWhenNotAvailable is looked up for a Random row only.
struct StrategyRow {
    AdSystem::AdType Type{};
    AdSystem::AdStrategyType Strategy{};
    std::vector<std::string> Ads;
    std::vector<RatioRow> Ratios;
    std::string SelectWhenNotAvailable;

    PALQ_JSON_FIELDS(Type, Strategy, Ads, Ratios, SelectWhenNotAvailable)
};

// Adapters keeps its values as raw JSON, because the fields differ from class to class and are
// read only once the adapter is at hand.
struct AdSystemFile {
    Vec2 DummyBannerSize{};
    /// The switches of each.
    std::map<std::string, Json> Adapters;
    std::vector<StrategyRow> AdStrategies;

    PALQ_JSON_FIELDS(DummyBannerSize, Adapters, AdStrategies)
};

template <class Adapter>
Adapter& AddAdapter(SceneObject& parent) {
    return parent.AddChild(TypeName(typeid(Adapter))).Add<Adapter>();
}

// Looks for a child by name and takes its component by the common base. An unknown name throws, so
// a misspelt one in the settings stops the build and is named in the message.
Ref<BaseAd> FindAdapter(const SceneObject& parent, const std::string& name) {
    const Ref<SceneObject> object = parent.Find(name);
    if (!object) {
        throw std::out_of_range(fmt::format("No ad adapter is named \"{}\"", name));
    }
    return object->Get<BaseAd>();
}

Ref<AdMobSettings> LoadAdMobSettings(const std::string& name) {
    const auto settings = LoadSettingsAsset<AdMobSettings>(name);
    for (AdMobNativeAdData& row : settings->NativeAds) {
        // The template is built in code and has no place in the settings file, so each row gets it
        // after loading.
        row.ViewTemplate = AdMobNativeAdTemplate();
    }
    return settings;
}

void AddNetworks(SceneObject& parent) {
    // One action serves both networks, so listeners to OnBannerAdLoaded need not know which of
    // them had the banner.
    const AdSystem::AdAction bannerLoaded{PerRun<PlatformAssets>().OnBannerAdLoaded, &GameEvent::Raise};

    auto& appLovin = AddAdapter<AppLovin>(parent);
    appLovin.AppLovinSettings = LoadSettingsAsset<AppLovinSettings>("ads/AppLovin");
    appLovin.OnTopBannerAdLoaded.Add(bannerLoaded);

    auto& adMob = AddAdapter<AdMob>(parent);
    adMob.OSSettings = PerRun<SettingsAssets>().OS;
    adMob.AndroidSettings = LoadAdMobSettings("ads/AdMobAndroid");
    adMob.IOSSettings = LoadAdMobSettings("ads/AdMobIos");
    adMob.TestSettings = LoadAdMobSettings("ads/AdMobTest");
    adMob.OnBannerAdLoaded.Add(bannerLoaded);
}

void AddHouseAds(SceneObject& parent) {
    const auto settings = LoadSettingsAsset<TessaryAdSettings>("ads/TessaryAds");
    for (TessaryAdsNativeAdData& row : settings->NativeAds) {
        // A row's name doubles as the name of the sprite that its card shows.
        row.ViewTemplate = HouseAdTemplate(row.Name);
    }
    AddAdapter<TessaryAds>(parent).TessaryAdSettings = settings;
}

void SetUpInactive(InactiveAd& adapter) {
    adapter.AndroidSettings = LoadSettingsAsset<VendorAdSettings>("ads/VendorAndroid");
    adapter.IOSSettings = LoadSettingsAsset<VendorAdSettings>("ads/VendorIos");
    adapter.TestSettings = LoadSettingsAsset<VendorAdSettings>("ads/VendorTest");
}

// Turns the names of a row into references to adapters. Both lists are filled whatever the
// strategy, so each name in them must exist even if the strategy doesn't use it.
AdSystem::AdStrategy MakeStrategy(const SceneObject& parent, const StrategyRow& row) {
    AdSystem::AdStrategy strategy{.Type = row.Type, .Strategy = row.Strategy};
    for (const std::string& name : row.Ads) {
        strategy.SequenceSettings.Ads.push_back(FindAdapter(parent, name));
    }
    for (const RatioRow& ratio : row.Ratios) {
        strategy.RandomSettings.Ratios.push_back({FindAdapter(parent, ratio.Ad), ratio.Ratio});
    }
    // Rows of other kinds need no fallback, and looking up a name that no adapter has would throw.
    if (row.Strategy == AdSystem::AdStrategyType::Random) {
        strategy.RandomSettings.SelectWhenNotAvailable = FindAdapter(parent, row.SelectWhenNotAvailable);
    }
    return strategy;
}

} // namespace

AdSystem& BuildAds(SceneObject& object) {
    auto& ads = object.Add<AdSystem>();
    AddNetworks(object);
    AddHouseAds(object);
    SetUpInactive(AddAdapter<VendorAds>(object));
    SetUpInactive(AddAdapter<VendorMediationAds>(object));

    const auto file = Resources::LoadSettings<AdSystemFile>("ads/AdSystem");
    ads.DummyBannerSize = file.DummyBannerSize;
    for (const auto& [name, switches] : file.Adapters) {
        // Writes the switches into the adapter that is already there, after its settings have been
        // assigned above.
        ReadJsonValue(switches, *FindAdapter(object, name));
    }
    for (const StrategyRow& row : file.AdStrategies) {
        ads.AdStrategies.push_back(MakeStrategy(object, row));
    }
    return ads;
}

} // namespace palq
