#pragma once

#include "engine/scene/SceneObject.hpp"
#include "messaging/Events.hpp"

/// The game starts in three steps: the boot scene shows the maker's mark, the system scene takes its place and brings
/// up the services, and the game scene is then added to that.
namespace palq {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kSystemScene = "System";
inline constexpr const char* kGameScene = "Game";

class WarningPopup;

struct StartupAssets {
    Ref<GameEvent> BootStart = Asset::Create<GameEvent>("Boot.Start");
    Ref<GameEvent> BootComplete = Asset::Create<GameEvent>("Boot.Complete");
    Ref<GameEvent> SplashStart = Asset::Create<GameEvent>("Splash.Start");
    Ref<GameEvent> SplashEnd = Asset::Create<GameEvent>("Splash.End");
    Ref<GameEvent> SystemLoaded = Asset::Create<GameEvent>("System.Loaded");
    Ref<GameEvent> EnableDebugConsole = Asset::Create<GameEvent>("System.EnableDebugConsole");

    Ref<StringEvent> StartScene = Asset::Create<StringEvent>("Scenes.Start");
    Ref<StringEvent> StartSceneAdditive = Asset::Create<StringEvent>("Scenes.StartAdditive");
    Ref<StringEvent> EndScene = Asset::Create<StringEvent>("Scenes.End");

    /// The system scene's box for what stops the game from starting.
    Ref<WarningPopup> Warning;
};

void BuildBootScene(SceneObject& root);
void BuildSystemScene(SceneObject& root);

} // namespace palq
