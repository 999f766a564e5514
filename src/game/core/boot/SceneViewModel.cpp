/*
 * Turns scene commands into loads and unloads of a group's layers, which it looks up by name in
 * the application settings.
 */
#include "game/core/boot/SceneViewModel.hpp"

#include "game/core/settings/ApplicationSettings.hpp"
#include "messaging/Events.hpp"

namespace palq {

void SceneViewModel::LoadGroup(const SceneProperty& group, LoadMode mode) {
    for (const SceneAssetProperty& layer : group.LayerScenes) {
        // Three layers started with Single load as Single, Additive, Additive. With Single
        // throughout, each layer would replace the one before it.
        Scenes::Load(layer.Path, std::exchange(mode, LoadMode::Additive));
    }
}

void SceneViewModel::OnCreate() {
    StartSceneCommand->RegisterListener({this, &SceneViewModel::StartScene});
    StartSceneAdditiveCommand->RegisterListener({this, &SceneViewModel::StartSceneAdditive});
    EndSceneCommand->RegisterListener({this, &SceneViewModel::EndScene});
}

void SceneViewModel::StartScene(const std::string& name) {
    LoadGroup(ApplicationSettings->FindScene(name), LoadMode::Single);
}

void SceneViewModel::StartSceneAdditive(const std::string& name) {
    LoadGroup(ApplicationSettings->FindScene(name), LoadMode::Additive);
}

void SceneViewModel::EndScene(const std::string& name) {
    for (const SceneAssetProperty& layer : ApplicationSettings->FindScene(name).LayerScenes) {
        Scenes::Unload(layer.Path);
    }
}

} // namespace palq
