#pragma once

#include "scenes/slot/SlotStage.hpp"

namespace palq::slot {
struct MachineData;
class SlotController;
} // namespace palq::slot

namespace palq {

/// A machine's controls along the bottom of the screen: lines, line bet, the maximum bet, the total bet and the win,
/// auto spins and the spin button; the hold buttons under the reels and the jackpots' plaques over them, as the
/// machine has them; and the win show's windows.
void AddMachineControls(const SlotStage& stage, slot::SlotController& controller, const slot::MachineData& machine);

} // namespace palq
