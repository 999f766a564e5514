#pragma once

#include "engine/ui/Control.hpp"

namespace palq::ui {

/// Sinks onto its lip while it is pressed, and calls its click list when it is released.
class Button : public Control {
public:
    CallbackList<> Clicked;
    /// The child that sinks, whose scale the button owns. Without one the button does not move.
    Ref<SceneObject> Face;
    float SinkDepth = 4;

    /// Puts the face back up at once.
    void ResetState();

protected:
    void OnDisable() override { ResetState(); }

private:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerLeave(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel(const PointerEvent& event) override { OnPointerUp(event); }
    void OnClick(const PointerEvent& event) override;
    void OnInteractableChanged() override { ResetState(); }

    void SinkTo(float goal);
    Routine Sink(float goal);
    void ShowSunk(float amount);

    bool pressed = false;
    /// From 0, up, to 1, on its lip.
    float sunk = 0;
    RoutineHandle sinking;
};

} // namespace palq::ui
