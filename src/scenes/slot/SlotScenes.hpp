#pragma once

#include <array>

#include "engine/scene/Template.hpp"

namespace palq {

/// A machine as the lobby shows it and its scene dresses it.
struct SlotMachineLook {
    const char* scene;
    const char* title;
    const char* features;
    const char* background;
    const char* card;
};

/// In the order of their scenes, which follow the lobby's.
inline constexpr std::array kSlotMachines{
    SlotMachineLook{"SugarRush", "Sugar Rush", "Growing wilds, free spins and three jackpots", "slot-background-1",
                    "slot-card-1"},
    SlotMachineLook{"BerryBank", "Berry Bank", "Hold your reels, spin the bonus wheel, open the chests",
                    "slot-background-2", "slot-card-2"},
};

/// Makes the slot game's scenes known, the lobby first, and loads it.
void LaunchSlot();

void BuildSlotLobby(SceneObject& root);
void BuildSlotMachine(SceneObject& root, const SlotMachineLook& look);

} // namespace palq
