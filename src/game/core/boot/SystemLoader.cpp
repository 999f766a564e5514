/*
 * Brings up the game's systems behind the splash, one step after another. OnCreate prepares the
 * preferences, keeps the listed objects and starts LoadSystems. That routine applies the options,
 * chooses the language, loads its table, goes through the Firebase steps and starts the ads. It
 * then waits out MinimalSplashTime, which a development option can set to zero, before it
 * announces completion.
 */
#include "game/core/boot/SystemLoader.hpp"

#include "engine/Engine.hpp"
#include "game/core/boot/PersistentObjects.hpp"
#include "game/core/boot/WarningPopup.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/tables/NativeSystem.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/util/LoadingUtility.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "messaging/Events.hpp"
#include "services/Analytics.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {

bool SystemLoader::IsSplashTimeOver() const {
    // MinimalSplashTime is in seconds and the difference in milliseconds: 1.5 becomes 1500. With 0
    // the wait is over at once.
    return MilliSeconds::CurrentTime().GetDiff(splashMeasureTime).ToLong() >=
           static_cast<std::int64_t>(MinimalSplashTime * 1000);
}

void SystemLoader::OnCreate() {
    Log::Info("SystemLoader::Awake");
    // Prefix and encryption must be set before LoadSystems starts, because ChooseLanguage reads a
    // saved preference.
    PlayerPrefsModel::PrefixKey = ApplicationSettings->Value().Name;
    PlayerPrefsModel::Encryption = ApplicationSettings->Value().PreferencesEncryption;
    LoadingUtility::Instance().SetLoadingTimeStart(Time::Now());
    Splash->SetActive(true);
    WarningPopup->Hide();
    startTime = MilliSeconds::CurrentTime();
    for (const Ref<SceneObject>& object : Persistents) {
        PersistentObjects::DontDestory(*object);
    }
    StartRoutine(LoadSystems());

    const std::string notifications = "android.permission.POST_NOTIFICATIONS";
    // LoadSystems does not wait for the player's answer.
    if (!Services::Device().HasPermission(notifications)) {
        Services::Device().RequestPermission(notifications);
    }
}

Routine SystemLoader::LoadSystems() {
    Log::Info("SystemLoader::LoadSystems");
    const MilliSeconds measureTime = MilliSeconds::CurrentTime();
    // Has to run first: it initializes the table database that the next steps use, and it may
    // shorten the splash.
    ApplyOptions();
    co_await EndOfFrame();

    ChooseLanguage();
    co_await EndOfFrame();

    // Comes after ChooseLanguage, so that the language is settled when the table loads.
    TableDatabaseSystem::Instance().Load_LocalizingTable();
    Log::Info("SystemLoader::LoadSystems: Load Language Table: {}",
              MilliSeconds::CurrentTime().GetDiff(measureTime).ToString());
    CheckFirebaseDependency();
    co_await Until([this] { return IsCheckFirebaseDependency(); });

    LoadFirebaseAuth();
    co_await Until([this] { return IsCheckFirebaseAuth(); });

    // Load and wait are skipped together, since the wait would otherwise be for a load that never
    // began.
    if (!Services::Device().IsInsideEditor()) {
        LoadFirebaseRemoteConfig();
        co_await Until([this] { return IsCheckFirebaseRemoteConfig(); });
    }
    // Not waited for, unlike the Firebase steps before it.
    LoadFirebaseFirestore();
    AdSystem->Init();
    // The minimum counts from here and not from the start of loading, so it is added to the time
    // that the steps above took.
    splashMeasureTime = MilliSeconds::CurrentTime();
    co_await Until([this] { return IsSplashTimeOver(); });

    Log::Info("SystemLoader::LoadSystems: Wait Splash: {}",
              MilliSeconds::CurrentTime().GetDiff(measureTime).ToString());
    AnnounceStart();
    OnLoadSystemComplete->Raise();
}

void SystemLoader::ApplyOptions() {
    const ApplicationDataLocation location = DevelopmentSetting->DefaultDataLocation(*ApplicationSettings);
    if (const BaseDevelopmentOption* option = DevelopmentSetting->ActiveOption()) {
        if (option->DisplayDebugConsole) {
            EnableDebugConsoleEvent->Raise();
        }
        if (option->SkipSplashDisplay) {
            MinimalSplashTime = 0;
        }
    }

    const ApplicationSettingsData& settings = ApplicationSettings->Value();
    Engine& engine = Engine::Current();
    engine.VerticalSync = settings.VsyncOption != VsyncOption::NoSync;
    // Without this option the engine keeps the rate it already has.
    if (settings.UseTargetFrameRate) {
        engine.TargetFrameRate = settings.TargetFrameRate;
    }
    Log::Info("SystemLoader::LoadSystems: vsync: {:d}", engine.VerticalSync);
    Log::Info("SystemLoader::LoadSystems: targetFrameRate: {}", engine.TargetFrameRate);
    TableDatabaseSystem::Instance().Init(location);
}

void SystemLoader::ChooseLanguage() {
    TableDatabaseSystem& tables = TableDatabaseSystem::Instance();
    if (PlayerPrefsModel::Has(TableDatabaseSystem::kLanguageKey)) {
        tables.SetLanguage(static_cast<Language>(PlayerPrefsModel::GetInt(TableDatabaseSystem::kLanguageKey, 0)));
    } else {
        tables.LocalTextSetting(NativeSystem::GetLanguage());
    }
    // Comes last, so that an active development option overrides both the saved language and the
    // system's.
    if (const BaseDevelopmentOption* option = DevelopmentSetting->ActiveOption()) {
        tables.SetLanguage(option->Language);
    }
}

void SystemLoader::AnnounceStart() {
    FirebaseManager& analytics = FirebaseManager::Instance();
    // Comes before the events, so that AppStart is sent with the user already set. An empty ID is
    // not passed on.
    if (const std::string userId = analytics.GetUserID(); !userId.empty()) {
        Services::Attribution().SetCustomUserId(userId);
    }
    Services::Attribution().SendEvent(FirebaseManager::ConvertToSnakeCase(ToString(FirebaseEventName::AppStart)));
    analytics.Log(FirebaseEventName::AppStart);
}

} // namespace palq
