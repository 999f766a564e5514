/*
 * Announces the boot, starts the splash, turns off the debug console's camera and lists the
 * persistent objects, then reports completion at the end of the frame.
 */
#include "game/core/boot/BootLoader.hpp"

#include "engine/render/Camera.hpp"
#include "game/core/boot/PersistentObjects.hpp"
#include "game/core/boot/Splash.hpp"
#include "messaging/Events.hpp"

namespace palq {

void BootLoader::OnCreate() {
    OnBootStartEvent->Raise();
    Splash->StartSplash();
    if (const auto canvas = DebugConsole->GetInChildren<Camera>()) {
        canvas->SetEnabled(false);
    }
    StartRoutine(Boot());
    PersistentObjects::Register(*DebugConsole);
    PersistentObjects::DontDestory(Object());
}

Routine BootLoader::Boot() {
    // Lets OnCreate finish listing those objects before completion is announced.
    co_await EndOfFrame();
    OnBootCompleteEvent->Raise();
}

} // namespace palq
