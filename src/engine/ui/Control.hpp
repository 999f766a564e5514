#pragma once

#include "engine/input/PointerHandler.hpp"
#include "engine/scene/Component.hpp"

namespace palq::ui {

/// What buttons, toggles, sliders and text fields share: they hear the pointer over any widget at or under their
/// object, and can be switched off.
class Control : public Component, public PointerHandler {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    bool TakesTaps() const override { return interactable; }

protected:
    /// Controls answer to the left button only.
    bool Accepts(const PointerEvent& event) const { return interactable && event.button == PointerButton::Left; }
    virtual void OnInteractableChanged() {}

private:
    bool interactable = true;
};

} // namespace palq::ui
