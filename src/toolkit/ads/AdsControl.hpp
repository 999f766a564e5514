#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace palq::toolkit {

struct RewardAd {
    std::string name = "rewardedad";
    std::string adUnitIdAndroid = "test-rewarded-android";
    std::string adUnitIdIOS = "test-rewarded-ios";

    /// Empty, since no network knows the ad.
    static std::string Name() { return {}; }
};

/// Where the slot machine asks for ads. No network stands behind it: a request is logged, and never called back.
class AdsControl : public Component {
public:
    /// Whether the reward was earned, a message, and the amount.
    using RewardCallback = Callback<bool, const std::string&, double>;

    static inline Ref<AdsControl> Instance;

    bool customBannerRequest = false;
    bool customInterstitialRequest = false;
    bool customRewardedAdRequest = false;
    std::string bannerAdUnitIdAndroid = "test-banner-android";
    std::string bannerAdUnitIdIos = "test-banner-ios";
    std::string interstitialAdUnitIdAndroid = "test-interstitial-android";
    std::string interstitialAdUnitIdIos = "test-interstitial-ios";
    std::vector<RewardAd> rewardAds;

    /// The usual callbacks for an ad's opening and closing: they stop the SoundMaster's music and play it again.
    static void StopMusic();
    static void ResumeMusic();

    void ShowInterstitial(const Callback<>& opened, const Callback<>& closed) const;
    void ShowRewardedAd(const std::string& adName, const Callback<>& opened, const Callback<>& closed,
                        const RewardCallback& rewarded) const;
    void ShowBanner() const;
    void HideBanner() const;

private:
    void OnCreate() override;
};

enum class BannerState { Show, Hide };

/// Notes whether its scene would have a banner.
class BannerControl : public Component {
public:
    BannerState banner = BannerState::Show;
};

} // namespace palq::toolkit
