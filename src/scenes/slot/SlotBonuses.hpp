#pragma once

#include "scenes/slot/SlotStage.hpp"

namespace palq::slot {
struct MachineData;
} // namespace palq::slot

namespace palq {

/// What a machine's wins may open: the chests, whose pick pays, and the bonus wheel, which spins by itself on an
/// instantiator of its own and closes after its result. Both pay the machine's bonus prizes.
void AddSlotEvents(SceneObject& scene, const SlotStage& stage, const slot::MachineData& machine);

} // namespace palq
