#pragma once

#include "engine/input/Pointer.hpp"
#include "engine/scene/Component.hpp"
#include "messaging/Events.hpp"

namespace palq {

/// Lets anything switch all input to the widgets off and on. Requests do not nest.
class CameraViewModel : public Component {
public:
    Ref<BoolEvent> SetActiveCameraInputCommand;

private:
    void OnCreate() override {
        Pointer::SetWidgetsIgnored(false);
        SetActiveCameraInputCommand->RegisterListener({this, [](bool active) { Pointer::SetWidgetsIgnored(!active); }});
    }
};

} // namespace palq
