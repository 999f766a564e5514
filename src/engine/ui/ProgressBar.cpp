/*
 * Keeps the value even without a fill image, and otherwise writes it to the image and moves the
 * thumb to match.
 */
#include "engine/ui/ProgressBar.hpp"

#include "engine/ui/Image.hpp"

namespace palq::ui {

void ProgressBar::SetValue(float newValue) {
    // NaN is caught first, as clamping need not remove it.
    value = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (!Fill) {
        return;
    }
    Fill->Fill = FillMethod::Horizontal;
    Fill->FillAmount = value;
    if (Thumb) {
        const Rect track = Fill->LocalBounds();
        // A track from -100 to 100 at 0.25 ends at -50, plus the image's own offset in the shared
        // parent.
        const float end = Fill->Object().LocalPosition().x + Lerp(track.min.x, track.max.x, value);
        Thumb->SetLocalPosition({end, Thumb->LocalPosition().y, Thumb->LocalPosition().z});
    }
}

} // namespace palq::ui
