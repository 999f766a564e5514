/*
 * Turns Escape into a click on a close button, so that a window goes through its own click
 * handlers. OnFrame picks the last window in GuiController's list and Leave finds the button.
 */
#include "scenes/slot/SlotBackKey.hpp"

#include "engine/input/Input.hpp"
#include "engine/input/Pointer.hpp"
#include "engine/ui/Button.hpp"
#include "toolkit/windows/GuiController.hpp"

namespace palq {
namespace {

/// The names of the buttons that close a window, as the theme and the slot's windows call them.
constexpr std::array kCloseButtons{"Close", "CloseWheel", "No"};

void Leave(const toolkit::PopUpsController& window) {
    if (!window.IsVisible()) {
        return;
    }
    // A window without such a button, or with it not interactable, stays open, and the press is
    // spent.
    for (const Ref<ui::Button>& button : window.Object().GetAllInChildren<ui::Button>()) {
        const bool closes = std::ranges::find(kCloseButtons, button->Object().Name()) != kCloseButtons.end();
        if (closes && button->IsInteractable()) {
            button->Clicked();
            return;
        }
    }
}

} // namespace

void SlotBackKey::OnFrame() {
    if (!Input::WentDown(Key::Escape) || Pointer::AreWidgetsIgnored() || !toolkit::GuiController::Instance) {
        return;
    }
    const std::vector<Ref<toolkit::PopUpsController>> windows = toolkit::GuiController::Instance->GetAllPopUps();
    // Tested first, since back() on an empty vector is undefined.
    if (windows.empty()) {
        WhenNoWindow();
    } else {
        Leave(*windows.back());
    }
}

} // namespace palq
