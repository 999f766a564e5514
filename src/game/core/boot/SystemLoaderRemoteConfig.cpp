/*
 * Fetches the remotely kept settings and writes them into the game's own. The path is a chain of
 * callbacks: set the defaults, fetch, activate, and then apply the values; a failed or cancelled
 * fetch skips the activation but still applies what the service answers with. Numbers pass a range
 * check first, and one that fails it leaves the setting as it was. The start time travels through
 * the whole chain, so the logged duration covers all of it. The admin list comes last and needs
 * the user whom the sign-in has stored.
 */
#include "engine/core/Json.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/boot/SystemLoader.hpp"
#include "game/core/level/LevelCheck.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/FirebaseSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "messaging/Events.hpp"
#include "services/RemoteConfig.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

// The same constants name the defaults and read the values back. A key spelled differently in the
// two places would lose its default.
constexpr const char* kLimitMovePercent = "limit_move_percent";
constexpr const char* kUseNativeAd = "use_native_ad";
constexpr const char* kAdsStartLevel = "auto_impression_ads_start_level";
constexpr const char* kAdsDuration = "auto_impression_ads_duration";
constexpr const char* kNativeAdsRefresh = "native_ads_refresh_duration";
constexpr const char* kDevelopmentConfigs = "development_configs";

// A level's moves are scaled by the percent, and kept between 1 and the most that a level file may hold; a percent
// beyond this would turn even the fewest into more than the most.
constexpr std::int64_t kLeastMovePercent = 1;
// If the most were 50 moves, this would be 5000 percent, by which a single move already grows to
// 50.
constexpr std::int64_t kMostMovePercent = 100 * LevelBounds::kMostMoves;
// The pauses between automatic ads and between native ads' refreshes: from the shortest that the development options
// use to a day.
constexpr double kLeastAdSeconds = 5;
constexpr double kMostAdSeconds = 24 * 60 * 60;

/// The value when it lies in its field's range, and else the one in force, with a warning.
template <class T>
T InRange(const char* key, T value, T least, T most, T inForce) {
    // Written so that a number that is none fails too.
    if (value >= least && value <= most) {
        // Both ends count: with a range from 5 to 86400 seconds, 5 and 86400 pass, while 4.9 and
        // 86401 leave the value in force.
        return value;
    }
    Log::Warning("SystemLoader::UpdateRemoteConfigValues: {} {} is refused, as it is not from {} to {}; {} stands", key,
                 value, least, most, inForce);
    return inForce;
}

} // namespace

// Hands the service the settings now in force as its defaults, so that a key with no remote value
// answers with what the game already uses. The admin list has no such setting and starts from a
// default-constructed DevelopmentConfigs.
void SystemLoader::LoadFirebaseRemoteConfig() {
    RemoteConfig::Values defaults{
        {kLimitMovePercent, Settings->LimitMovePercent},
        {kUseNativeAd, UseNativeAd->Value()},
        {kAdsStartLevel, Settings->DynamicAutoImpressionAdsStartLevel},
        {kAdsDuration, Settings->DynamicAutoImpressionAdsDuration},
        {kNativeAdsRefresh, Settings->DynamicNativeAdsRefreshDuration},
        {kDevelopmentConfigs, ToJson(DevelopmentConfigs())},
    };
    // The fetch starts only from this callback, so the defaults are in place before any value is
    // read. The clock starts when the lambda is made, not when it runs.
    const auto onDefaultsSet = [this, began = MilliSeconds::CurrentTime()] {
        Log::Info("SystemLoader::LoadFirebaseRemoteConfig: Firebase Fetching firebase remote config data");
        FetchRemoteConfigAsync(began);
    };
    Services::RemoteConfig().SetDefaults(std::move(defaults), {this, onDefaultsSet});
}

// Every outcome ends in EndRemoteConfig, which sets the flag; a new branch must call it too, or
// the flag stays false. A result that neither succeeded nor failed is treated as cancelled.
void SystemLoader::FetchRemoteConfigAsync(MilliSeconds began) {
    // The activation's result is only logged: the values are read whatever it was.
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
    // The settings are written before the flag is set, so whoever sees the flag finds them already
    // applied.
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
    // The present setting is passed as the fallback, so a refused value, such as 0 percent,
    // assigns the setting to itself.
    Settings->LimitMovePercent = InRange(kLimitMovePercent, remote.GetInt64(kLimitMovePercent), kLeastMovePercent,
                                         kMostMovePercent, Settings->LimitMovePercent);
    Log::Info("SystemLoader::UpdateRemoteConfigValues: limit_move_percent: {}", Settings->LimitMovePercent);

    const bool useNativeAd = remote.GetBool(kUseNativeAd);
    Log::Info("SystemLoader::UpdateRemoteConfigValues: use native ad: {}", BoolText(useNativeAd));
    UseNativeAd->SetValue(useNativeAd);

    // The type is named because the literal 1 is an int and would not let the compiler deduce one
    // common T. The upper end is the highest usable level, read at the time of the call; if that
    // were below 1, no value would pass.
    Settings->DynamicAutoImpressionAdsStartLevel =
        InRange<std::int64_t>(kAdsStartLevel, remote.GetInt64(kAdsStartLevel), 1, Settings->UsableMaxLevel,
                              Settings->DynamicAutoImpressionAdsStartLevel);
    Log::Info("SystemLoader::UpdateRemoteConfigValues: auto impression ads start level: {}",
              Settings->DynamicAutoImpressionAdsStartLevel);

    Settings->DynamicAutoImpressionAdsDuration = InRange(kAdsDuration, remote.GetDouble(kAdsDuration), kLeastAdSeconds,
                                                         kMostAdSeconds, Settings->DynamicAutoImpressionAdsDuration);
    Log::Info("SystemLoader::UpdateRemoteConfigValues: auto impression ads duration: {}",
              Settings->DynamicAutoImpressionAdsDuration);

    Settings->DynamicNativeAdsRefreshDuration =
        InRange(kNativeAdsRefresh, remote.GetDouble(kNativeAdsRefresh), kLeastAdSeconds, kMostAdSeconds,
                Settings->DynamicNativeAdsRefreshDuration);
    Log::Info("SystemLoader::UpdateRemoteConfigValues: native ads refresh duration: {}",
              Settings->DynamicNativeAdsRefreshDuration);

    ApplyAdminList();
}

// Turns on the debug console when the signed-in user's ID is in the remote list. It needs `user`,
// so without a sign-in it does nothing, and it only ever switches the console on, never off.
void SystemLoader::ApplyAdminList() {
    const std::string text = Services::RemoteConfig().GetString(kDevelopmentConfigs);
    if (!user || text.empty()) {
        return;
    }
    Log::Info("SystemLoader::UpdateRemoteConfigValues: fetch development configs: {}", text);

    // Stays default-constructed when the text cannot be parsed, as the throw comes before the
    // assignment. Broken JSON thus costs a warning and does not stop the loading.
    DevelopmentConfigs configs;
    try {
        configs = FromJson<DevelopmentConfigs>(text);
    } catch (const JsonError& error) {
        Log::Warning("SystemLoader::UpdateRemoteConfigValues: ignoring {}: {}", kDevelopmentConfigs, error.what());
    }
    for (const std::string& id : configs.admin_user_ids) {
        Log::Info("SystemLoader::UpdateRemoteConfigValues: Fetch UserID: {}", id);
        // The whole list is walked even after a match, so an ID that is listed twice raises the
        // event twice.
        if (id == user->id) {
            ApplicationSettings->Value().DisplayDebugConsole = true;
            EnableDebugConsoleEvent->Raise();
        }
    }
}

} // namespace palq
