#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

class GameEvent;
class OSSettings;
struct StartupApplication;

/// Applies the run-time options of each start-up application and loads its first group of scenes.
class ApplicationLoader : public Component {
public:
    Ref<palq::OSSettings> OSSettings;
    bool DestoryPersistentObjects = true;
    Ref<GameEvent> OnEnableDebugConsoleEvent;

    void Load();

private:
    void LoadApplication(const StartupApplication& application);
};

} // namespace palq
