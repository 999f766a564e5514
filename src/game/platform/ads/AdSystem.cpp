/*
 * Routes the loading, showing and hiding of ads to the adapters that a format's strategy names.
 * Show first checks the full-screen gate, then lets one of two choosers hide what is on display
 * and pick an adapter, and finally passes the callbacks to that adapter. The gate is only read
 * here, so it works only as long as the adapters set and clear it. Init and SetUserId go by the
 * object's children instead, whatever the strategies say.
 */
#include "game/platform/ads/AdSystem.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Amounts.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Strings.hpp"
#include "game/platform/ads/BaseAd.hpp"

namespace palq {
namespace {

using AdType = AdSystem::AdType;

// An adapter can be switched off as a whole or for a single format; both switches must be on.
bool Serves(const BaseAd& ad, AdType type) {
    return ad.Active && ad.IsActiveAd(type);
}

bool CanShow(const BaseAd& ad, AdType type) {
    return Serves(ad, type) && ad.IsReady(type);
}

void HideIfServing(BaseAd& ad, AdType type) {
    if (Serves(ad, type)) {
        ad.Hide(type);
    }
}

/// In hundredths. A ratio below zero, or not a number, counts as none, and the sum of the ratios that the settings may
/// hold stays within an int.
int WeightOf(const AdSystem::AdRandomRatio& entry) {
    constexpr float kMostRatio = 1e6f;
    // A ratio of 1.5 weighs 150, and 0.005 weighs 0 because the cast drops the fraction. The cap
    // is applied before the cast, since converting a float too large for an int is undefined; the
    // most an entry can weigh is 100000000.
    return entry.Ratio > 0 ? static_cast<int>(std::min(entry.Ratio, kMostRatio) * 100) : 0;
}

// Each of the two hides what its adapters show of the format, and gives the adapter that is to show next, if any.

Ref<BaseAd> ChooseInSequence(const AdSystem::AdSequenceSettings& settings, AdType type) {
    // Hiding comes before the choice, so the old ad goes away even if no adapter turns out to be
    // ready.
    for (const Ref<BaseAd>& ad : settings.Ads) {
        HideIfServing(*ad, type);
    }
    // The order of the list is the priority: if the first adapter is not ready and the second is,
    // the second is taken.
    const auto ready = std::ranges::find_if(settings.Ads, [type](const Ref<BaseAd>& ad) { return CanShow(*ad, type); });
    return ready == settings.Ads.end() ? nullptr : *ready;
}

Ref<BaseAd> ChooseAtRandom(const AdSystem::AdRandomSettings& settings, AdType type) {
    int total = 0;
    for (const AdSystem::AdRandomRatio& entry : settings.Ratios) {
        HideIfServing(*entry.Ad, type);
        total = AddAmount(total, WeightOf(entry), std::numeric_limits<int>::max());
    }
    const int drawn = Random::Range(0, total);

    BaseAd& fallback = *settings.SelectWhenNotAvailable;
    int sum = 0;
    for (const AdSystem::AdRandomRatio& entry : settings.Ratios) {
        // Repeats the additions of the first loop in the same order, so the last sum equals the
        // total that was drawn from.
        sum = AddAmount(sum, WeightOf(entry), std::numeric_limits<int>::max());
        if (sum > drawn && CanShow(*entry.Ad, type)) {
            fallback.Hide(type);
            return entry.Ad;
        }
    }
    // A full-screen show shuts the gate, and only an ad that really appears opens it again.
    return AdSystem::IsFullScreen(type) && !fallback.IsReady(type) ? nullptr : &fallback;
}

} // namespace

void AdSystem::Reset() {
    Log::Debug("AdManager::Reset");
    Instance = nullptr;
}

void AdSystem::Init() {
    for (const Ref<BaseAd>& ad : FindActiveAdapters()) {
        // The handlers are added before Init, so that an event raised during Init is not lost. An
        // adapter that is inactive now gets neither from this call.
        ad->OnAdLoaded.Add({this, &AdSystem::OnAdLoaded});
        ad->OnAdClosed.Add({this, &AdSystem::OnAdClosed});
        ad->Init();
    }
}

void AdSystem::SetUserId(const std::string& id) {
    for (const Ref<BaseAd>& ad : FindActiveAdapters()) {
        ad->SetUserId(id);
    }
}

// Each serving adapter receives the same action, so it may run more than once for one call.
void AdSystem::Load(AdType type, const AdAction& loadedAction) {
    Log::Debug("AdSystem::Load::{}", type);
    for (const Ref<BaseAd>& ad : FindServingAds(type)) {
        ad->Load(type, loadedAction);
    }
}

bool AdSystem::Show(AdType type, const std::string& location, const AdAction& rewardedAction,
                    const AdAction& closedAction) {
    Log::Debug("AdSystem::Show::{} isPlaying: {}", type, BoolText(IsFullScreenAdShowing));
    // Banners and native ads pass this gate, even while a full-screen ad is up.
    if (IsFullScreen(type) && IsFullScreenAdShowing) {
        Log::Debug("AdSystem::Show: IsFullScreenAdShowing is true");
        return false;
    }

    const AdStrategy& strategy = FindStrategy(type);
    Ref<BaseAd> chosen;
    if (strategy.Strategy == AdStrategyType::Sequence) {
        chosen = ChooseInSequence(strategy.SequenceSettings, type);
    } else if (strategy.Strategy == AdStrategyType::Random) {
        chosen = ChooseAtRandom(strategy.RandomSettings, type);
    }
    // On this path no adapter has received the callbacks, so neither of them will be called.
    if (!chosen) {
        return false;
    }
    chosen->Show(type, location, rewardedAction, closedAction);
    return true;
}

void AdSystem::Hide(AdType type) {
    Log::Debug("AdSystem::Hide::{}", type);
    for (const Ref<BaseAd>& ad : FindServingAds(type)) {
        ad->Hide(type);
    }
}

bool AdSystem::IsReady(AdType type) const {
    return std::ranges::any_of(FindStrategyAds(type),
                               [type](const Ref<BaseAd>& ad) { return ad->Active && ad->IsReady(type); });
}

bool AdSystem::IsShowing(AdType type) const {
    return std::ranges::any_of(FindServingAds(type), [type](const Ref<BaseAd>& ad) { return ad->IsShowing(type); });
}

Vec2 AdSystem::GetAdSize(AdType type) const {
    const std::vector<Ref<BaseAd>> ads = FindServingAds(type);
    return type == AdType::Banner && !ads.empty() ? ads.front()->BannerSize : DummyBannerSize;
}

const AdSystem::AdStrategy& AdSystem::FindStrategy(AdType type) const {
    // If a format is listed twice, the first entry wins. The reference returned points into
    // AdStrategies.
    const auto strategy = std::ranges::find(AdStrategies, type, &AdStrategy::Type);
    if (strategy == AdStrategies.end()) {
        Log::Info("AdSystem::Show: showing strategy is none: adType: {}", type);
        throw std::runtime_error("Strategy is none");
    }
    return *strategy;
}

std::vector<Ref<BaseAd>> AdSystem::FindStrategyAds(AdType type) const {
    const AdStrategy& strategy = FindStrategy(type);
    if (strategy.Strategy == AdStrategyType::Sequence) {
        return strategy.SequenceSettings.Ads;
    }
    std::vector<Ref<BaseAd>> ads;
    // The ratios' ads, and the one that stands in when none of them is available.
    ads.reserve(strategy.RandomSettings.Ratios.size() + 1);
    for (const AdRandomRatio& entry : strategy.RandomSettings.Ratios) {
        ads.push_back(entry.Ad);
    }
    // An adapter that is also among the ratios appears twice in the list.
    ads.push_back(strategy.RandomSettings.SelectWhenNotAvailable);
    return ads;
}

std::vector<Ref<BaseAd>> AdSystem::FindServingAds(AdType type) const {
    std::vector<Ref<BaseAd>> ads = FindStrategyAds(type);
    std::erase_if(ads, [type](const Ref<BaseAd>& ad) { return !Serves(*ad, type); });
    return ads;
}

std::vector<Ref<BaseAd>> AdSystem::FindActiveAdapters() const {
    // Searched anew on each call, so adapters added or switched since the last one are taken into
    // account.
    std::vector<Ref<BaseAd>> ads = Object().GetAllInChildren<BaseAd>();
    std::erase_if(ads, [](const Ref<BaseAd>& ad) { return !ad->Active; });
    return ads;
}

} // namespace palq
