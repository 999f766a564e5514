#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

class GameEvent;
class Splash;

/// The first thing that runs: it starts the splash and announces the boot.
class BootLoader : public Component {
public:
    Ref<GameEvent> OnBootStartEvent;
    Ref<GameEvent> OnBootCompleteEvent;
    Ref<SceneObject> DebugConsole;
    Ref<palq::Splash> Splash;

private:
    void OnCreate() override;
    Routine Boot();
};

} // namespace palq
