#pragma once

#include <array>

#include "engine/scene/Template.hpp"
#include "scenes/slot/SlotReels.hpp"

namespace palq {

/// A machine as the lobby shows it and its scene dresses it.
struct SlotMachineLook {
    /// Also the name of its scene.
    const char* machineID;
    /// Its content: slot/FILE.json.
    const char* file;
    const char* features;
    const char* background;
    const char* card;
    MachineStyle style;
};

/// In the order of their scenes, which follow the lobby's.
inline constexpr std::array kSlotMachines{
    SlotMachineLook{"FruitParty", "fruit-party", "Growing wilds, free spins and two jackpots", "slot-background-1",
                    "slot-card-1", MachineStyle::Lines},
    SlotMachineLook{"GoldRush", "gold-rush", "Hold your reels, open the chests, spin the bonus wheel",
                    "slot-background-2", "slot-card-2", MachineStyle::Bulbs},
};

/// Makes the slot game's scenes known, the lobby first, and loads it.
void LaunchSlot();

void BuildSlotLobby(SceneObject& root);
void BuildSlotMachine(SceneObject& root, const SlotMachineLook& look);

} // namespace palq
