/*
 * Asks AdsControl for ads: an interstitial at some starts of a component, after a delay, and a
 * rewarded one on Show, whose outcome goes out as an event. The counts of starts are shared by all
 * instances, one for each place.
 */
#include "toolkit/ads/AdRequests.hpp"

#include "engine/core/Log.hpp"
#include "toolkit/ads/AdsControl.hpp"
#include "toolkit/loading/SceneLoader.hpp"

namespace palq::toolkit {

void ShowInterstitialAd::OnStart() {
    if (singleTon && Instance) {
        Object().Destroy();
        return;
    }
    Instance = this;
    StartRoutine(CountStart());
}

Routine ShowInterstitialAd::CountStart() {
    const std::string id = PlaceId();
    const int loadsCounter = (*loadsDict)[id];
    Log::Debug("loadsCounter: {} id: {}", loadsCounter, id);

    // With startsPerShow at 3 the counts 0, 3 and 6 ask for an ad, 0 only if showOnFirstStart is
    // set. The lower bound of 1 avoids a division by zero.
    if ((loadsCounter > 0 || showOnFirstStart) && loadsCounter % std::max(1, startsPerShow) == 0) {
        co_await Seconds(std::max(0.0f, delay));
        while (!AdsControl::Instance) {
            co_await EndOfFrame();
        }
        AdsControl::Instance->ShowInterstitial(&AdsControl::StopMusic, &AdsControl::ResumeMusic);
    }
    ++(*loadsDict)[id];
}

// Objects with the same names up to the root share a count: "Ad" under "Shop" in scene 2 gives
// "2AdShop".
std::string ShowInterstitialAd::PlaceId() const {
    std::string id = std::to_string(SceneLoader::GetCurrentSceneBuildIndex());
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        id += object->Name();
    }
    return id;
}

void ShowRewardedAd::Show() {
    if (AdsControl::Instance) {
        const auto tell = [this](bool earned, const std::string&, double) { earned ? CompleteEvent() : FailedEvent(); };
        AdsControl::Instance->ShowRewardedAd(adName, &AdsControl::StopMusic, &AdsControl::ResumeMusic, {this, tell});
    }
}

} // namespace palq::toolkit
