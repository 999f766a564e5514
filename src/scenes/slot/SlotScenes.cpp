/*
 * Ties each scene name to its builder; the lambdas may keep references because kSlotMachines lives
 * as long as the program.
 */
#include "scenes/slot/SlotScenes.hpp"

#include "engine/scene/Scenes.hpp"
#include "slot/lobby/LobbyController.hpp"

namespace palq {

void LaunchSlot() {
    Scenes::Register("SlotLobby", BuildSlotLobby);
    for (const SlotMachineLook& look : kSlotMachines) {
        Scenes::Register(look.machineID, [&look](SceneObject& root) { BuildSlotMachine(root, look); });
    }
    Scenes::Load(slot::kLobbyScene);
}

} // namespace palq
