#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Math.hpp"

namespace palq {

class SceneObject;

PALQ_ENUM(AdFormat, Banner, Interstitial, Rewarded, Native);
PALQ_ENUM(AdPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center);
PALQ_ENUM(MediationState, NotReady, Ready);
PALQ_ENUM(NativeAdPart, Icon, Image, AdChoicesLogo, Headline, Body, Advertiser, CallToAction);

/// Inside the editor, a network stands an object of this name under the overlay in place of its banner.
inline constexpr const char* kDummyBannerName = "BannerTop(Clone)";

/// What a network says about an ad with each of its events.
struct AdEvent {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    std::string networkName;
    std::string placement;
    /// The error of a failure, the reward that was earned, or what else has happened.
    std::string message;
    /// In US dollars; set when the ad has paid.
    double revenue = 0;
};

struct BannerLook {
    AdPosition position = AdPosition::Top;
    /// In pixels of the screen.
    Vec2 size{};
    Color background = Color::Black();
};

/// What a native ad gives the game to draw. A picture is a sprite's name, and empty when the ad has none.
struct NativeAdContent {
    std::string icon;
    std::vector<std::string> images;
    std::string adChoicesLogo;
    std::string headline;
    std::string body;
    std::string advertiser;
    std::string callToAction;
};

/// A place for one ad of one format. One that is on the screen stays there, and reports, even if the game lets it go.
class NetworkAd {
public:
    using Event = CallbackList<const AdEvent&>;

    virtual ~NetworkAd() = default;

    virtual void Load(const std::string& unitId) = 0;
    /// A full-screen ad is used up by showing it.
    virtual bool IsLoaded() const = 0;
    /// A full-screen ad pauses the game until it has ended.
    virtual void Show() = 0;
    /// Takes it off the screen for good. It reports nothing more.
    virtual void Destroy() = 0;

    // Banners
    virtual void Hide() = 0;
    virtual void SetLook(const BannerLook& look) = 0;
    virtual Vec2 SizeInPixels() const = 0;

    // Native ads
    virtual const NativeAdContent& Content() const = 0;
    /// Tells the network which object shows a part of the ad, so that it can count views and clicks.
    virtual bool Register(NativeAdPart part, SceneObject& view) = 0;

    Event Loaded;
    Event FailedToLoad;
    Event Displayed;
    Event FailedToShow;
    Event Clicked;
    Event Paid;
    Event RewardEarned;
    Event Closed;
    /// A banner has opened over the game, and has shrunk again.
    Event Expanded;
    Event Collapsed;
};

struct AdNetworkStatus {
    bool succeeded = false;
    /// The networks that this one mediates, by their adapters' names.
    std::map<std::string, MediationState> adapters;
};

/// A source of ads.
class AdNetwork {
public:
    /// What the game tells the network about itself and its player.
    struct Options {
        std::string sdkKey;
        std::string userId;
        bool muted = false;
        std::vector<std::string> testDeviceIds;
        std::map<std::string, bool> consent;
        std::vector<std::string> dataProcessingOptions;
    };

    virtual ~AdNetwork() = default;

    virtual Options& Settings() = 0;
    virtual void Initialize(Callback<const AdNetworkStatus&> done) = 0;
    virtual std::shared_ptr<NetworkAd> CreateAd(AdFormat format) = 0;

    virtual bool IsTablet() const = 0;
    /// The height that suits a banner of that width, both in pixels of the screen.
    virtual float AdaptiveBannerHeight(float width) const = 0;
};

} // namespace palq
