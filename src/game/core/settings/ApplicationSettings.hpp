#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Guid.hpp"
#include "engine/core/Json.hpp"
#include "game/core/settings/ApplicationDataLocation.hpp"
#include "game/core/settings/TargetPlatform.hpp"
#include "messaging/BaseVariable.hpp"
#include "messaging/SceneProperty.hpp"

namespace palq {

PALQ_ENUM(VsyncOption, NoSync, Sync);
PALQ_ENUM(ScriptingBackendOption, ManagedRuntime, NativeCompiled);
PALQ_ENUM(NativeCompilerConfigurationOption, Debug, Release, Master);
PALQ_ENUM(ManagedStrippingLevelOption, Disabled, Low, Medium, High, Minimal);
/// Bit flags.
PALQ_ENUM(EnterPlayModeOptions, None = 0, DisableDomainReload = 1, DisableSceneReload = 2,
          DisableSceneBackupUnlessDirty = 4);

/// The identity under which a build is published.
struct ApplicationIdentifier {
    std::string ProductName;
    std::string Identifier;
    std::string KeyAliasName;
    /// Never in a settings file.
    std::string KeyAliasPass;

    PALQ_JSON_FIELDS(ProductName, Identifier, KeyAliasName)
};

/// One application: its scenes, where its data is, and how it runs. What concerns packaging is only carried.
struct ApplicationSettingsData {
    TargetPlatform BuildTarget = TargetPlatform::Android;
    /// Names the cloud save that follows a purchase.
    std::string Id = NewGuid();
    /// The key prefix of the preferences; without its blanks, it names the manual cloud save.
    std::string Name;
    std::string CompanyName;
    std::vector<ApplicationIdentifier> Identifiers;
    std::string Version = "1.0.0";
    int BuildNumber = 0;
    std::vector<ApplicationDataLocation> DataLocationPaths;
    float CameraSize = 6;
    float TimeScale = 1;
    float FixedTimestep = 0.2f;
    palq::VsyncOption VsyncOption = palq::VsyncOption::NoSync;
    bool UseTargetFrameRate = true;
    int TargetFrameRate = 60;
    bool DisplayDebugConsole = false;
    bool RunInBackground = false;
    float SoundVolumeMax = 1;
    bool UseSplashScreen = false;
    std::vector<std::string> DefineSymbols;
    ScriptingBackendOption ScriptingBackend = ScriptingBackendOption::ManagedRuntime;
    NativeCompilerConfigurationOption NativeCompilerConfiguration = NativeCompilerConfigurationOption::Debug;
    bool PreferencesEncryption = true;
    /// Scenes are code, so they come from the application and not from the settings file.
    std::vector<SceneProperty> Scenes;
    bool MuteOtherAudioSources = true;
    bool GcIncremental = false;
    bool StripEngineCode = true;
    ManagedStrippingLevelOption ManagedStrippingLevel = ManagedStrippingLevelOption::Disabled;
    palq::EnterPlayModeOptions EnterPlayModeOptions = palq::EnterPlayModeOptions::None;

    PALQ_JSON_FIELDS(BuildTarget, Id, Name, CompanyName, Identifiers, Version, BuildNumber, DataLocationPaths,
                     CameraSize, TimeScale, FixedTimestep, VsyncOption, UseTargetFrameRate, TargetFrameRate,
                     DisplayDebugConsole, RunInBackground, SoundVolumeMax, UseSplashScreen, DefineSymbols,
                     ScriptingBackend, NativeCompilerConfiguration, PreferencesEncryption, MuteOtherAudioSources,
                     GcIncremental, StripEngineCode, ManagedStrippingLevel, EnterPlayModeOptions)
};

/// The running copy of an application's settings. Each lookup throws when it finds nothing.
class ApplicationSettings : public BaseVariable<ApplicationSettingsData> {
public:
    const SceneProperty& FindScene(std::string_view name) const;
    const SceneProperty& FindStartScene() const;
    const ApplicationDataLocation& FindDataLocation(std::string_view name) const;

private:
    ApplicationSettingsData Clone(const ApplicationSettingsData& initial) const override;
};

} // namespace palq
