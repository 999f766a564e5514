/*
 * Keeps the state that the adapters have in common and turns network events into game events. Show
 * records the placement and, for a full-screen ad, closes a gate held by AdSystem; the routines
 * for closes and failures open it again through OpenGate. Most routines first wait for the end of
 * the frame, so listeners do not run inside the network's own callback. The analytics methods all
 * pass through one Send, which uses up the recorded placement.
 */
#include "game/platform/ads/BaseAd.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/core/TypeName.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"

namespace palq {
namespace {

using AdState = AdSystem::AdState;
using Parameter = FirebaseEventParameterName;

// Clears the location only after logging, so a placement is reported by at most one event. It is
// shared by all adapters: an event sent by one of them uses up the location recorded by another.
void Send(FirebaseEventName event, const std::vector<FirebaseEventParameter>& parameters) {
    FirebaseManager::Instance().Log(event, parameters);
    BaseAd::LastAdLocation->clear();
}

} // namespace

void BaseAd::Init() {
    for (const AdType type : EnumValues<AdType>()) {
        // Gives every type an entry; calling this again marks all of them hidden.
        adState[type] = AdState::Hided;
    }
}

void BaseAd::Show(AdType type, const std::string& location, const AdAction& /*rewardedAction*/,
                  const AdAction& /*closedAction*/) {
    // typeid of the dereferenced object yields the derived adapter's type, so the log names the
    // network and not BaseAd.
    Log::Debug("Ad_Show {}, In {}", TypeName(typeid(*this)), Time::Now());
    if (AdSystem::IsFullScreen(type)) {
        // The flag lives in the one AdSystem instance, so it covers the full-screen ads of all
        // adapters together.
        AdSystem::Instance->IsFullScreenAdShowing = true;
    }
    LastAdLocation = location;
    adState[type] = AdState::Showing;
}

void BaseAd::Hide(AdType type) {
    adState[type] = AdState::Hided;
}

bool BaseAd::IsActiveAd(AdType type) const {
    return (type == AdType::Banner && Banner) || (type == AdType::Interstitial && Interstitial) ||
           (type == AdType::Reward && Reward) || (type == AdType::Native && Native);
}

bool BaseAd::IsShowing(AdType type) const {
    const auto state = adState.find(type);
    // A lookup with find adds no entry, which keeps the method const; a type not yet initialized
    // counts as not showing.
    return state != adState.end() && state->second == AdState::Showing;
}

void BaseAd::OnPause(bool paused) {
    Log::Debug("BaseAd::OnApplicationPause:: pause: {}", BoolText(paused));
    isPaused = paused;
}

void BaseAd::SendAnalytics(FirebaseEventName event, const std::string& adsName, const std::string& adsUnitId,
                           const std::string& advertisement, const std::string& adsResult,
                           const std::string& adsResultMessage) {
    // Carries no location, yet sending it still clears the stored one.
    Send(event, {{Parameter::Advertisement, advertisement},
                 {Parameter::AdsResult, adsResult},
                 {Parameter::AdsName, adsName},
                 {Parameter::AdsUnitId, adsUnitId},
                 {Parameter::Message, adsResultMessage}});
}

void BaseAd::SendInitializeAnalytics(FirebaseEventName event, const std::string& advertisement,
                                     const std::string& result, const std::string& message) {
    Send(event, {{Parameter::Advertisement, advertisement},
                 {Parameter::AdsResult, result},
                 {Parameter::Message, message},
                 {Parameter::Location, *LastAdLocation}});
}

void BaseAd::SendShowAnalytics(FirebaseEventName event, const std::string& advertisement, AdType format,
                               const std::string& message) {
    Send(event, {{Parameter::Advertisement, advertisement},
                 {Parameter::AdsType, FirebaseManager::ConvertToSnakeCase(ToString(format))},
                 {Parameter::Message, message},
                 {Parameter::Location, *LastAdLocation}});
}

void BaseAd::OpenGate() {
    AdSystem::Instance->IsFullScreenAdShowing = false;
}

Routine BaseAd::RewardLoaded() {
    co_await EndOfFrame();
    // The buttons are refreshed before the listeners hear of the ad.
    AdSystem::Instance->RefreshRewardButtons();
    OnAdLoaded(AdType::Reward);
}

Routine BaseAd::RewardSucceed() {
    OpenGate();
    co_return;
}

Routine BaseAd::RewardLoadFailed() {
    co_await EndOfFrame();
    OpenGate();
}

Routine BaseAd::RewardClosed() {
    co_await EndOfFrame();
    // The gate opens before the listeners are called, so one of them can go straight on to the
    // next full-screen ad.
    OpenGate();
    OnAdClosed(AdType::Reward);
}

Routine BaseAd::InterstitialLoaded() {
    co_await EndOfFrame();
    OnAdLoaded(AdType::Interstitial);
}

Routine BaseAd::InterstitialClosed() {
    co_await EndOfFrame();
    OpenGate();
    // Counted before OnAdClosed, so its listeners already find this interstitial included.
    AdSystem::Instance->CountClosedInterstitial();
    OnAdClosed(AdType::Interstitial);
}

Routine BaseAd::InterstitialFailed() {
    co_await EndOfFrame();
    OpenGate();
}

} // namespace palq
