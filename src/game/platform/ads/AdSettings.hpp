/*
 * Holds the settings assets from which the ad adapters take their units, along with the row types
 * they are made of. The templates in AdSettings do the searching, and each settings class wraps
 * them in accessors for its own formats. A row is reached either by name or as the first of its
 * list, so the order of a list decides which unit is current. What is returned points into the
 * asset's own vectors, and stops being valid when the list is changed.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Json.hpp"
#include "engine/scene/Template.hpp"
#include "services/AdNetwork.hpp"

/// The ad units of each network, a list of rows for each format. The current row of a format is its first.
namespace palq {

/// A network's ad unit under the name by which the analytics and the adapters know it.
struct AdUnitData {
    std::string Name;
    std::string AdUnitId;

    PALQ_JSON_FIELDS(Name, AdUnitId)
};

/// The lookups that all the ad settings share.
class AdSettings : public Asset {
protected:
    // Works for any row type with a Name, so the house ads, which have no ad unit, can use it as
    // well. A null result means that no row has the name, and callers have to check for it.
    template <class Row>
    static const Row* FindRow(const std::vector<Row>& rows, std::string_view name) {
        return FindFirst(rows, &Row::Name, name);
    }

    // For callers that cannot go on without the row. It turns the null of FindRow into an
    // exception that carries the missing name, so the reference returned needs no check.
    template <class Row>
    static const Row& RequireRow(const std::vector<Row>& rows, std::string_view name) {
        if (const Row* row = FindRow(rows, name)) {
            return *row;
        }
        throw std::out_of_range("Ad is none: " + std::string(name));
    }

    // The check comes first because front() on an empty vector is undefined behaviour. A settings
    // class can pass its own text to say which format has no rows.
    template <class Row>
    static const Row& FirstRow(const std::vector<Row>& rows, const char* whenEmpty = "Ad Count is 0") {
        if (rows.empty()) {
            throw std::out_of_range(whenEmpty);
        }
        return rows.front();
    }
};

// The base's fields are listed for JSON together with Position, so a row keeps its name and unit
// id beside its place on the screen.
struct AdMobBannerAdData : AdUnitData {
    AdPosition Position = AdPosition::Top;

    PALQ_JSON_FIELDS_AFTER(AdUnitData, Position)
};
// These add nothing to the base, but being separate types they keep the formats apart: a reward
// row cannot be passed where an interstitial row is expected.
struct AdMobInterstitialAdData : AdUnitData {};
struct AdMobRewardAdData : AdUnitData {};
struct AdMobNativeAdData : AdUnitData {
    // Has no entry in a JSON field list, unlike the inherited Name and AdUnitId.
    Template ViewTemplate;
};

// The lookups by name give null for a missing row, while the Current ones throw std::out_of_range
// when the list is empty. A caller therefore has to handle the two in different ways.
class AdMobSettings : public AdSettings {
public:
    std::string DeveloperDescription;
    std::string Name;
    bool UseTestDevice = false;
    std::string TestDeviceId;
    std::vector<AdMobBannerAdData> BannerAds;
    std::vector<AdMobInterstitialAdData> InterstitialAds;
    std::vector<AdMobRewardAdData> RewardAds;
    std::vector<AdMobNativeAdData> NativeAds;

    PALQ_JSON_FIELDS(DeveloperDescription, Name, UseTestDevice, TestDeviceId, BannerAds, InterstitialAds, RewardAds,
                     NativeAds)

    const auto* FindBannerAd(std::string_view name) const { return FindRow(BannerAds, name); }
    const auto* FindInterstitialAd(std::string_view name) const { return FindRow(InterstitialAds, name); }
    const auto* FindRewardedAd(std::string_view name) const { return FindRow(RewardAds, name); }
    const auto* FindNativeAd(std::string_view name) const { return FindRow(NativeAds, name); }

    // The message names the format, so a log tells which of the four lists was left empty.
    const auto& CurrentBannerAd() const { return FirstRow(BannerAds, "Banner Ad Count is 0"); }
    const auto& CurrentInterstitialAd() const { return FirstRow(InterstitialAds, "Interstitial Ad Count is 0"); }
    const auto& CurrentRewardAd() const { return FirstRow(RewardAds, "Reward Ad Count is 0"); }
    const auto& CurrentNativeAd() const { return FirstRow(NativeAds, "Native Ad Count is 0"); }
};

PALQ_ENUM(BannerSizeDetermineType, Default, Adaptive, Heuristic, Fixed);

struct AppLovinBannerAdData : AdUnitData {
    // FixedRatio matters only when this is Fixed. With the initial 0.15, a screen 1440 pixels high
    // gives a banner of 216.
    BannerSizeDetermineType BannerSizeDetermine = BannerSizeDetermineType::Default;
    /// The share of the screen's height that a Fixed banner takes.
    float FixedRatio = 0.15f;

    PALQ_JSON_FIELDS_AFTER(AdUnitData, BannerSizeDetermine, FixedRatio)
};
struct AppLovinRewardAdData : AdUnitData {};
struct AppLovinInterstitialAdData : AdUnitData {};

/// Unlike the others, its lookups by name throw for a name that is missing.
class AppLovinSettings : public AdSettings {
public:
    std::string Name;
    std::string SdkKey;
    bool TestMode = false;
    std::vector<AppLovinBannerAdData> BannerAds;
    Color BackgroundColor = Color::Black();
    std::vector<AppLovinRewardAdData> RewardAds;
    std::vector<AppLovinInterstitialAdData> InterstitialAds;

    PALQ_JSON_FIELDS(Name, SdkKey, TestMode, BannerAds, BackgroundColor, RewardAds, InterstitialAds)

    const auto& FindBannerAd(std::string_view name) const { return RequireRow(BannerAds, name); }
    // The result is a reference and never null; a wrong name ends in an exception that quotes it.
    const auto& FindInterstitialAd(std::string_view name) const { return RequireRow(InterstitialAds, name); }
    const auto& FindRewardAd(std::string_view name) const { return RequireRow(RewardAds, name); }

    // These three use the default message, so the exception alone does not tell which format was
    // empty.
    const auto& CurrentBannerAd() const { return FirstRow(BannerAds); }
    const auto& CurrentInterstitialAd() const { return FirstRow(InterstitialAds); }
    const auto& CurrentRewardAd() const { return FirstRow(RewardAds); }
};

/// One of the game's own promotions.
struct HouseAdData {
    std::string Name;
    // Left out of the JSON list below, which covers the name alone.
    Template ViewTemplate;

    PALQ_JSON_FIELDS(Name)
};
// Adds the name of a pin to a promotion. The banner and native rows build on it; the reward and
// interstitial rows have no pin.
struct PinnedHouseAdData : HouseAdData {
    std::string AdTargetPinName;

    PALQ_JSON_FIELDS_AFTER(HouseAdData, AdTargetPinName)
};
struct TessaryAdsBannerAdData : PinnedHouseAdData {};
struct TessaryAdsRewardAdData : HouseAdData {};
struct TessaryAdsInterstitialAdData : HouseAdData {};
struct TessaryAdsNativeAdData : PinnedHouseAdData {};

// Its rows come from HouseAdData and not from AdUnitData, so they carry a view to show in place of
// an ad unit id. The lookups still behave as in AdMobSettings: null for an unknown name, an
// exception for an empty list.
class TessaryAdSettings : public AdSettings {
public:
    std::string DeveloperDescription;
    std::string Name;
    std::vector<TessaryAdsBannerAdData> BannerAds;
    std::vector<TessaryAdsRewardAdData> RewardAds;
    std::vector<TessaryAdsInterstitialAdData> InterstitialAds;
    std::vector<TessaryAdsNativeAdData> NativeAds;

    PALQ_JSON_FIELDS(DeveloperDescription, Name, BannerAds, RewardAds, InterstitialAds, NativeAds)

    const auto* FindBannerAd(std::string_view name) const { return FindRow(BannerAds, name); }
    const auto* FindInterstitialAd(std::string_view name) const { return FindRow(InterstitialAds, name); }
    const auto* FindRewardAd(std::string_view name) const { return FindRow(RewardAds, name); }
    const auto* FindNativeAd(std::string_view name) const { return FindRow(NativeAds, name); }

    const auto& CurrentBannerAd() const { return FirstRow(BannerAds); }
    const auto& CurrentInterstitialAd() const { return FirstRow(InterstitialAds); }
    const auto& CurrentRewardAd() const { return FirstRow(RewardAds); }
    const auto& CurrentNativeAd() const { return FirstRow(NativeAds); }
};

struct VendorAdsRewardedAdData : AdUnitData {};
struct VendorAdsInterstitialAdData : AdUnitData {};

// Covers rewarded and interstitial ads only, and has no notion of a current row: a unit is asked
// for by name, and the result may be null.
class VendorAdSettings : public AdSettings {
public:
    std::string DeveloperDescription;
    std::string Name;
    std::string AppId;
    bool TestMode = false;
    std::vector<VendorAdsRewardedAdData> RewardAds;
    std::vector<VendorAdsInterstitialAdData> InterstitialAds;

    PALQ_JSON_FIELDS(DeveloperDescription, Name, AppId, TestMode, RewardAds, InterstitialAds)

    const auto* FindInterstitialAd(std::string_view name) const { return FindRow(InterstitialAds, name); }
    const auto* FindRewardedAd(std::string_view name) const { return FindRow(RewardAds, name); }
};

} // namespace palq
