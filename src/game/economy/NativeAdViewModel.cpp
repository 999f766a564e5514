/*
 * Passes the Load, Refresh and Show commands on to the ad system for the native ad, as long as the
 * native ad switch is on. Load and Refresh share loadTime, from which Refresh measures whether
 * enough time has gone by to load again.
 */
#include "game/economy/NativeAdViewModel.hpp"

#include "engine/core/DateTime.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/platform/ads/AdSystem.hpp"

namespace palq {

void NativeAdViewModel::RaiseRuntimeInitializeEvent() {
    Log::Debug("NativeAdViewModel::RaiseRuntimeInitialize");
    const auto handle = [](const Ref<GameEvent>& command, GameEvent::Listener handler) {
        if (command) {
            command->RegisterListener(std::move(handler));
        }
    };
    handle(Value().Load, {this, &NativeAdViewModel::OnLoad});
    handle(Value().Refresh, {this, &NativeAdViewModel::OnRefresh});
    handle(Value().Show, {this, &NativeAdViewModel::OnShow});
    BaseVariable::RaiseRuntimeInitializeEvent();
}

bool NativeAdViewModel::Accept(std::string_view command) const {
    // A missing UseNativeAd variable counts as off.
    const bool used = Value().UseNativeAd && Value().UseNativeAd->Value();
    Log::Debug("NativeAdViewModel::{}: use native ad : {}", command, BoolText(used));
    return used;
}

void NativeAdViewModel::OnLoad() {
    // The clock restarts even when ads are off, so a Refresh soon after they are switched on still
    // waits out the duration.
    loadTime = DateTime::UtcNow().ticks;
    if (Accept("Load")) {
        AdSystem::Instance->Load(AdSystem::AdType::Native);
    }
}

void NativeAdViewModel::OnRefresh() {
    const DateTime now = DateTime::UtcNow();
    // With a duration of 60, a Refresh 61 seconds after loadTime reloads, and one at exactly 60
    // does not.
    if (Accept("Refresh") &&
        (now - DateTime{loadTime}).TotalSeconds() > Value().GameSettings->DynamicNativeAdsRefreshDuration) {
        loadTime = now.ticks;
        Log::Debug("NativeAdViewModel::Refresh: load native ad");
        AdSystem::Instance->Load(AdSystem::AdType::Native);
    }
}

void NativeAdViewModel::OnShow() const {
    if (Accept("Show")) {
        AdSystem::Instance->Show(AdSystem::AdType::Native, "GameResultPopup");
    }
}

} // namespace palq
