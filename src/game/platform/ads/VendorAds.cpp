/*
 * Gives adapters without a working network the common behaviour: settings chosen by platform,
 * readiness looked up in a list of unit ids, and a show that merely records the placement. Init
 * has to run first, since unit ids are read from the settings it picks.
 */
#include "game/platform/ads/VendorAds.hpp"

#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {

void InactiveAd::Init() {
    BaseAd::Init();
    const RunningPlatform platform = Services::Device().Platform();
    // UseTest overrides the platform, and platforms other than these two get the test settings as
    // well.
    if (!UseTest && platform == RunningPlatform::Android) {
        currentPlatformSettings = AndroidSettings;
    } else if (!UseTest && platform == RunningPlatform::IPhonePlayer) {
        currentPlatformSettings = IOSSettings;
    } else {
        currentPlatformSettings = TestSettings;
    }
}

bool InactiveAd::IsReady(AdType type) const {
    // The checks before UnitIdOf matter: with no ready units the settings are not touched, so this
    // can be asked before Init.
    return AdSystem::IsFullScreen(type) && !readyUnitIds.empty() && IsUnitReady(UnitIdOf(type));
}

void InactiveAd::Show(AdType type, const std::string& location, const AdAction& rewardedAction,
                      const AdAction& closedAction) {
    BaseAd::Show(type, location, rewardedAction, closedAction);
    SendShowAnalytics(FirebaseEventName::AdsShow, Advertisement(), type, "");
    if (type == AdType::Reward) {
        Log::Debug("{}::Show: the ad cannot be skipped", Advertisement());
    }
    if (AdSystem::IsFullScreen(type)) {
        ShowAdPlacement(UnitIdOf(type));
    }
}

void InactiveAd::OnInitializationComplete() const {
    SendInitializeAnalytics(FirebaseEventName::AdsInitialized, Advertisement(), "", "");
}

std::string InactiveAd::Advertisement() const {
    return TypeName(typeid(*this));
}

const std::string& InactiveAd::UnitIdOf(AdType type) const {
    // Only the first row of each list is used, so the list must not be empty.
    return type == AdType::Reward ? currentPlatformSettings->RewardAds.at(0).AdUnitId
                                  : currentPlatformSettings->InterstitialAds.at(0).AdUnitId;
}

bool InactiveAd::IsUnitReady(const std::string& unitId) const {
    return std::ranges::find(readyUnitIds, unitId) != readyUnitIds.end();
}

void InactiveAd::ShowAdPlacement(const std::string& unitId) {
    if (IsUnitReady(unitId)) {
        LastPlacement() = {"", unitId};
    }
}

} // namespace palq
