/*
 * Turns a pointer's place along the fill's bounds into a value for the progress bar, which holds
 * the slider's only copy of it.
 */
#include "engine/ui/Slider.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/ProgressBar.hpp"

namespace palq::ui {

float Slider::Value() const {
    return Bar->Value();
}

void Slider::SetValue(float value) {
    // Compares what the bar reports, so a value that leaves the bar as it was calls nobody.
    const float before = Value();
    Bar->SetValue(value);
    if (Value() != before) {
        Changed(Value());
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (Accepts(event)) {
        const Rect track = Bar->Fill->LocalBounds();
        SetValue((Bar->Fill->ScreenToLocal(event.position).x - track.min.x) / track.Size().x);
    }
}

} // namespace palq::ui
