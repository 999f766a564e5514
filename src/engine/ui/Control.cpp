/*
 * Calls the hook on a real change only, with the new value already stored.
 */
#include "engine/ui/Control.hpp"

namespace palq::ui {

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) {
        OnInteractableChanged();
    }
}

} // namespace palq::ui
