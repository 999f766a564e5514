#pragma once

#include <cstddef>

#include "scenes/slot/SlotStage.hpp"

namespace palq::slot {
struct MachineData;
class SlotController;
} // namespace palq::slot

namespace palq {

/// A machine's controls along the bottom of the screen: lines, line bet, the maximum bet, the total bet and the win,
/// auto spins and the spin button; the hold buttons under the reels and the jackpots' plaques over them, as the
/// machine has them; and the win show's windows.
/// Where a jackpot's plaque stands over the window: the middle of its x, of `count` jackpots, and its width.
float JackPotX(std::size_t count, std::size_t index);
inline constexpr float kJackPotPlaqueWidth = 230;

void AddMachineControls(const SlotStage& stage, slot::SlotController& controller, const slot::MachineData& machine);

} // namespace palq
