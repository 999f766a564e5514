/*
 * Sets up the engine for each start-up application and opens its scenes. Load first clears the
 * persistent objects if asked to, then takes the applications in the order of the list. Their
 * options go into engine-wide settings, so each application replaces those of the one before.
 */
#include "game/core/boot/ApplicationLoader.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioListener.hpp"
#include "game/core/boot/PersistentObjects.hpp"
#include "game/core/boot/SceneViewModel.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "messaging/Events.hpp"

namespace palq {

void ApplicationLoader::Load() {
    const auto& applications = OSSettings->Value().StartupApplications;
    Log::Info("ApplicationLoader:::Load: StartUpApplications count:{}", applications.size());
    if (DestoryPersistentObjects) {
        // Must come before the loop, or objects listed by the newly loaded scenes could be
        // destroyed as well.
        PersistentObjects::DestoryAll();
    }
    for (const StartupApplication& application : applications) {
        LoadApplication(application);
    }
}

void ApplicationLoader::LoadApplication(const StartupApplication& application) {
    const ApplicationSettings& settings = *application.ApplicationSettings;
    const ApplicationSettingsData& options = settings.Value();
    Engine::Current().TargetFrameRate = options.TargetFrameRate;
    Engine::Current().RunInBackground = options.RunInBackground;
    Time::SetScale(options.TimeScale);
    Time::SetFixedStep(options.FixedTimestep);
    AudioListener::SetVolume(options.SoundVolumeMax);
    if (options.DisplayDebugConsole) {
        OnEnableDebugConsoleEvent->Raise();
    }

    SceneProperty group = settings.FindStartScene();
    Log::Info("ApplicationLoader:::Load: Scene  name is {}", group.Name);
    // A named group takes the place of the start scene, whose name is the one logged above.
    if (!application.StartSceneGroupName.empty()) {
        group = settings.FindScene(application.StartSceneGroupName);
    }
    for (const SceneAssetProperty& layer : group.LayerScenes) {
        Log::Info("ApplicationLoader:::Load: Scene  layer is {}", layer.Path);
    }
    SceneViewModel::LoadGroup(group, LoadMode::Single);
}

} // namespace palq
