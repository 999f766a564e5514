#pragma once

#include "messaging/Events.hpp"
#include "scenes/shell/GameScene.hpp"

namespace palq {

struct DevToolAssets {
    Ref<GameEvent> CheatRainbow = Asset::Create<GameEvent>("Dev.CheatRainbow");
    Ref<GameEvent> TestReward = Asset::Create<GameEvent>("Dev.TestReward");
};

/// The console's object, which outlives its scene. StartupAssets::EnableDebugConsole switches it on.
SceneObject& BuildDebugConsole(SceneObject& root);
/// The console's commands and, in a development mode, the keypad, which F1 opens.
void BuildDevTools(const GameScene& scene);

} // namespace palq
