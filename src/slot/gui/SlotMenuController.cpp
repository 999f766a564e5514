/*
 * Collects the buttons below the menu once, at start, and switches them together with the
 * machine's controls; its click handlers load the lobby scene or quit the game.
 */
#include "slot/gui/SlotMenuController.hpp"

#include "engine/Engine.hpp"
#include "slot/lobby/LobbyController.hpp"
#include "slot/machine/controls/SlotButtons.hpp"
#include "toolkit/loading/SceneLoader.hpp"

namespace palq::slot {

void SlotMenuController::OnStart() {
    // Inactive buttons are included, so that one shown later follows the controls too.
    buttons = Object().GetAllInChildren<ui::Button>(IncludeInactive::Yes);
}

void SlotMenuController::SetControlActivity(bool activity) {
    ControlledMenu::SetControlActivity(activity);
    for (const Ref<ui::Button>& button : buttons) {
        if (button) {
            const Ref<LockButton> lock = button->Object().Get<LockButton>();
            // A locked button stays off even when the controls come back on.
            button->SetInteractable(activity && !(lock && lock->Locked()));
        }
    }
}

void SlotMenuController::Lobby_Click() const {
    LoadSlotScene(kLobbyScene);
}

void SlotMenuController::Quit() const {
    Engine::Current().Quit();
}

std::string SlotMenuController::GetMoneyName(int count) {
    return count < 2 ? "coin" : "coins";
}

} // namespace palq::slot
