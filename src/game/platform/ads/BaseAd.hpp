#pragma once

#include <map>
#include <string>

#include "engine/core/Json.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/analytics/FirebaseEvents.hpp"

namespace palq {

/// The base of every ad network's adapter: the format switches, what is showing, the analytics that all of them send,
/// and the routines by which a network's events reach the game at the end of the frame.
class BaseAd : public Component {
public:
    using AdType = AdSystem::AdType;
    using AdAction = AdSystem::AdAction;

    /// The placement of the latest show, until the next analytics event of any adapter.
    static inline Static<std::string> LastAdLocation;

    CallbackList<AdType> OnAdLoaded;
    /// For full-screen ads.
    CallbackList<AdType> OnAdClosed;

    // Set by the scene.
    bool UseTest = false;
    bool Active = false;
    bool Banner = true;
    bool Interstitial = true;
    bool Reward = true;
    bool Native = true;

    PALQ_JSON_FIELDS(UseTest, Active, Banner, Interstitial, Reward, Native)

    /// In pixels of the screen, as last measured.
    Vec2 BannerSize{};

    virtual bool IsReady(AdType /*type*/) const { return false; }
    virtual void Init();
    virtual void Load(AdType /*type*/, const AdAction& /*loadedAction*/) {}
    virtual void SetUserId(const std::string& /*id*/) {}
    virtual void Show(AdType type, const std::string& location, const AdAction& rewardedAction,
                      const AdAction& closedAction);
    virtual void Hide(AdType type);

    bool IsActiveAd(AdType type) const;
    bool IsShowing(AdType type) const;

protected:
    static void SendAnalytics(FirebaseEventName event, const std::string& adsName, const std::string& adsUnitId,
                              const std::string& advertisement, const std::string& adsResult,
                              const std::string& adsResultMessage);
    static void SendInitializeAnalytics(FirebaseEventName event, const std::string& advertisement,
                                        const std::string& result, const std::string& message);
    static void SendShowAnalytics(FirebaseEventName event, const std::string& advertisement, AdType format,
                                  const std::string& message);

    /// Lets the facade show the next full-screen ad.
    static void OpenGate();

    // The networks mute their own ads, so the game's sound is left alone.
    void SaveSoundSettingAndMute() {}
    void LoadSoundSettingAndPlay() {}

    Routine RewardLoaded();
    Routine RewardSucceed();
    Routine RewardLoadFailed();
    Routine RewardClosed();
    Routine InterstitialLoaded();
    Routine InterstitialClosed();
    Routine InterstitialFailed();

    void OnPause(bool paused) override;

    bool isPaused = false;

private:
    std::map<AdType, AdSystem::AdState> adState;
};

} // namespace palq
