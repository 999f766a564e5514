#include "engine/core/Json.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/boot/SystemLoader.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/FirebaseSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "messaging/Events.hpp"
#include "services/RemoteConfig.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

constexpr const char* kLimitMovePercent = "limit_move_percent";
constexpr const char* kUseNativeAd = "use_native_ad";
constexpr const char* kAdsStartLevel = "auto_impression_ads_start_level";
constexpr const char* kAdsDuration = "auto_impression_ads_duration";
constexpr const char* kNativeAdsRefresh = "native_ads_refresh_duration";
constexpr const char* kDevelopmentConfigs = "development_configs";

} // namespace

void SystemLoader::LoadFirebaseRemoteConfig() {
    RemoteConfig::Values defaults{
        {kLimitMovePercent, Settings->LimitMovePercent},
        {kUseNativeAd, UseNativeAd->Value()},
        {kAdsStartLevel, Settings->DynamicAutoImpressionAdsStartLevel},
        {kAdsDuration, Settings->DynamicAutoImpressionAdsDuration},
        {kNativeAdsRefresh, Settings->DynamicNativeAdsRefreshDuration},
        {kDevelopmentConfigs, ToJson(DevelopmentConfigs())},
    };
    const auto onDefaultsSet = [this, began = MilliSeconds::CurrentTime()] {
        Log::Info("SystemLoader::LoadFirebaseRemoteConfig: Firebase Fetching firebase remote config data");
        FetchRemoteConfigAsync(began);
    };
    Services::RemoteConfig().SetDefaults(std::move(defaults), {this, onDefaultsSet});
}

void SystemLoader::FetchRemoteConfigAsync(MilliSeconds began) {
    const auto onActivated = [this, began](const CallResult& result) {
        Log::Info("SystemLoader::FetchRemoteConfigAsync: Fetching firebase remote config data successful. Activated {}",
                  result.status);
        EndRemoteConfig(true, began);
    };
    const auto onFetched = [this, began, onActivated](const CallResult& result) {
        if (result.Succeeded()) {
            Log::Info("SystemLoader::FetchRemoteConfigAsync: Info last fetch status {}",
                      Services::RemoteConfig().LastFetchStatus());
            Services::RemoteConfig().Activate({this, onActivated});
            return;
        }
        if (result.Failed()) {
            Log::Warning("SystemLoader::FetchRemoteConfigAsync: Fetching firebase remote config data failed. {}",
                         result.error);
        } else {
            Log::Warning("SystemLoader::FetchRemoteConfigAsync: Fetching firebase remote config data canceled.");
        }
        EndRemoteConfig(false, began);
    };
    Services::RemoteConfig().Fetch(FirebaseSetting->RemoteConfigCacheExpireMinute, {this, onFetched});
}

// After a failed fetch the service answers with the values of an earlier run, or with the defaults.
void SystemLoader::EndRemoteConfig(bool fetched, MilliSeconds began) {
    UpdateRemoteConfigValues();
    loadedFirebaseRemoteConfig = true;
    const std::string took = MilliSeconds::CurrentTime().GetDiff(began).ToString();
    if (fetched) {
        Log::Info("SystemLoader: Load RemoteConfig Systems Completed: {}", took);
    } else {
        Log::Info("SystemLoader: Load RemoteConfig Systems Failed: {}", took);
    }
}

void SystemLoader::UpdateRemoteConfigValues() {
    const RemoteConfig& remote = Services::RemoteConfig();
    Settings->LimitMovePercent = remote.GetInt64(kLimitMovePercent);
    Log::Info("SystemLoader::UpdateRemoteConfigValues: limit_move_percent: {}", Settings->LimitMovePercent);

    const bool useNativeAd = remote.GetBool(kUseNativeAd);
    Log::Info("SystemLoader::UpdateRemoteConfigValues: use native ad: {}", BoolText(useNativeAd));
    UseNativeAd->SetValue(useNativeAd);

    Settings->DynamicAutoImpressionAdsStartLevel = remote.GetInt64(kAdsStartLevel);
    Log::Info("SystemLoader::UpdateRemoteConfigValues: auto impression ads start level: {}",
              Settings->DynamicAutoImpressionAdsStartLevel);

    Settings->DynamicAutoImpressionAdsDuration = remote.GetDouble(kAdsDuration);
    Log::Info("SystemLoader::UpdateRemoteConfigValues: auto impression ads duration: {}",
              Settings->DynamicAutoImpressionAdsDuration);

    Settings->DynamicNativeAdsRefreshDuration = remote.GetDouble(kNativeAdsRefresh);
    Log::Info("SystemLoader::UpdateRemoteConfigValues: native ads refresh duration: {}",
              Settings->DynamicNativeAdsRefreshDuration);

    ApplyAdminList();
}

void SystemLoader::ApplyAdminList() {
    const std::string text = Services::RemoteConfig().GetString(kDevelopmentConfigs);
    if (!user || text.empty()) {
        return;
    }
    Log::Info("SystemLoader::UpdateRemoteConfigValues: fetch development configs: {}", text);

    DevelopmentConfigs configs;
    try {
        configs = FromJson<DevelopmentConfigs>(text);
    } catch (const JsonError& error) {
        Log::Warning("SystemLoader::UpdateRemoteConfigValues: ignoring {}: {}", kDevelopmentConfigs, error.what());
    }
    for (const std::string& id : configs.admin_user_ids) {
        Log::Info("SystemLoader::UpdateRemoteConfigValues: Fetch UserID: {}", id);
        if (id == user->id) {
            ApplicationSettings->Value().DisplayDebugConsole = true;
            EnableDebugConsoleEvent->Raise();
        }
    }
}

} // namespace palq
