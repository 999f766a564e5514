/*
 * Declares the component that brings up the game's services and keeps what is known of their
 * progress. The dependency check, the sign-in and the remote values each have a flag, set as their
 * answers come in and read through the public queries. The steps also share `user`, which the
 * sign-in fills and which the admin check needs when the remote values are applied.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "messaging/MilliSeconds.hpp"
#include "services/CloudAuth.hpp"

namespace palq {

class AdSystem;
class ApplicationSettings;
class BoolVariable;
class DevelopmentSetting;
class FirebaseSetting;
class GameEvent;
class GameSettings;
class WarningPopup;

/// Brings up the language, the cloud services and the ads, in that order, before the title screen may go on.
class SystemLoader : public Component {
public:
    // Where a field bears the name of its class, the type is written with `palq::`, since inside
    // this class the bare name means the field.
    Ref<palq::ApplicationSettings> ApplicationSettings;
    Ref<palq::DevelopmentSetting> DevelopmentSetting;
    Ref<GameSettings> Settings;
    Ref<BoolVariable> UseNativeAd;
    Ref<palq::FirebaseSetting> FirebaseSetting;
    Ref<GameEvent> OnLoadSystemComplete;
    Ref<GameEvent> EnableDebugConsoleEvent;
    Ref<SceneObject> Splash;
    Ref<palq::AdSystem> AdSystem;
    /// Seconds from the start of the ads to the end of loading, at the least.
    float MinimalSplashTime = 0.9f;
    Ref<palq::WarningPopup> WarningPopup;
    std::vector<Ref<SceneObject>> Persistents;

    // Stays false while the dependencies are not available. The next two turn true after a failure
    // as well, since they tell that the step has ended.
    bool IsCheckFirebaseDependency() const { return checkFirebaseDependency; }
    bool IsCheckFirebaseAuth() const { return loadedFirebaseAuth; }
    bool IsCheckFirebaseRemoteConfig() const { return loadedFirebaseRemoteConfig; }
    bool IsSplashTimeOver() const;

private:
    void OnCreate() override;
    Routine LoadSystems();
    void ApplyOptions();
    void ChooseLanguage();
    void AnnounceStart();

    void CheckFirebaseDependency();
    void LoadFirebaseAuth();
    void OnFirebaseAuthFetchCompleted(MilliSeconds began);
    void OnFirebaseAuthFetchFailed(MilliSeconds began);
    void AuthStateChanged();
    void LoadFirebaseFirestore();

    void LoadFirebaseRemoteConfig();
    void FetchRemoteConfigAsync(MilliSeconds began);
    void EndRemoteConfig(bool fetched, MilliSeconds began);
    void UpdateRemoteConfigValues();
    void ApplyAdminList();

    MilliSeconds startTime{0};
    MilliSeconds splashMeasureTime = MilliSeconds::CurrentTime();
    bool checkFirebaseDependency = false;
    bool loadedFirebaseAuth = false;
    bool loadedFirebaseRemoteConfig = false;
    // Empty while nobody is signed in. AuthStateChanged compares against it to tell a real change
    // from a repeated notice.
    std::optional<CloudUser> user;
};

} // namespace palq
