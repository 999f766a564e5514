/*
 * Scales the object to the screen, and then places the anchors below it again, since they depend
 * on that scale.
 */
#include "engine/ui/Root.hpp"

#include "engine/ui/Anchor.hpp"

namespace palq::ui {

void Root::SetFitMode(Fit newFit) {
    fit = newFit;
    Apply();
}

void Root::SetManualHeight(int height) {
    // At least 1, because Scale divides by it.
    manualSize.y = static_cast<float>(std::max(height, 1));
    Apply();
}

float Root::Scale() const {
    const Vec2 ratio = Screen::Size() / manualSize;
    // A screen 1080 high with a manual height of 720 gives 1.5 when fitting the height.
    return scaling == Scaling::Flexible ? 1 : fit == Fit::Width ? ratio.x : ratio.y;
}

void Root::Apply() {
    Object().SetLocalScale(Scale());
    for (const Ref<Anchor>& anchor : Object().GetAllInChildren<Anchor>()) {
        anchor->Place();
    }
}

} // namespace palq::ui
