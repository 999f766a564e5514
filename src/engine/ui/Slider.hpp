#pragma once

#include "engine/ui/Control.hpp"

namespace palq::ui {

class ProgressBar;

/// Lets the player set a progress bar by pressing and dragging.
class Slider : public Control {
public:
    Ref<ProgressBar> Bar;
    /// Called after every change, by the player or by SetValue.
    CallbackList<float> Changed;

    float Value() const;
    void SetValue(float value);

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrags() const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;
};

} // namespace palq::ui
