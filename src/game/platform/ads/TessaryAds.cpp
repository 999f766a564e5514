/*
 * Shows a randomly picked house ad as a native view. Load builds the view hidden, and Show and
 * Hide then only switch it, doing nothing to a view that was not loaded.
 */
#include "game/platform/ads/TessaryAds.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/platform/ads/NativeAdTargetPin.hpp"

namespace palq {

bool TessaryAds::IsReady(AdType type) const {
    return type == AdType::Native && !TessaryAdSettings->NativeAds.empty();
}

void TessaryAds::Load(AdType type, const AdAction& loadedAction) {
    if (type == AdType::Native) {
        LoadNative(Random::Pick(TessaryAdSettings->NativeAds), loadedAction);
    }
}

void TessaryAds::LoadNative(const TessaryAdsNativeAdData& row, const AdAction& loadedAction) {
    NativeAdTargetPin::RebuildView(currentNativeAdView, row.ViewTemplate);
    // The view is built without waiting, so the action runs before Load returns.
    loadedAction(AdType::Native);
}

void TessaryAds::Show(AdType type, const std::string& location, const AdAction& rewardedAction,
                      const AdAction& closedAction) {
    BaseAd::Show(type, location, rewardedAction, closedAction);
    // The warning comes only after ShowView has run and found no pin; the view is active even
    // then.
    if (type == AdType::Native && currentNativeAdView && !NativeAdTargetPin::ShowView(*currentNativeAdView)) {
        Log::Warning("Not Ad Target pin.");
    }
}

void TessaryAds::Hide(AdType type) {
    BaseAd::Hide(type);
    if (type == AdType::Native && currentNativeAdView) {
        currentNativeAdView->SetActive(false);
    }
}

std::shared_ptr<NetworkAd> TessaryAds::GetCurrentNativeAd() const {
    throw std::logic_error("none");
}

} // namespace palq
