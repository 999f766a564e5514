/*
 * Passes a release or click of any button on with its event, then calls the plain list if it was
 * the left button.
 */
#include "engine/ui/PointerTrigger.hpp"

namespace palq::ui {

void PointerTrigger::OnPointerUp(const PointerEvent& event) {
    ReleasedWith(event);
    if (event.button == PointerButton::Left) {
        Released();
    }
}

void PointerTrigger::OnClick(const PointerEvent& event) {
    ClickedWith(event);
    if (event.button == PointerButton::Left) {
        Clicked();
    }
}

} // namespace palq::ui
