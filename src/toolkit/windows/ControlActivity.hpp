#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/Toggle.hpp"

namespace palq::toolkit {

/// Switches every button, toggle and text field at or under `root` on or off, the hidden ones too.
inline void SetControlsUnder(const SceneObject& root, bool interactable) {
    for (const Ref<ui::Control>& control : root.GetAllInChildren<ui::Control>(IncludeInactive::Yes)) {
        if (control.As<ui::Button>() || control.As<ui::Toggle>() || control.As<ui::TextField>()) {
            control->SetInteractable(interactable);
        }
    }
}

} // namespace palq::toolkit
