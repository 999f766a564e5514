#pragma once

#include "scenes/slot/SlotStage.hpp"

namespace palq {

/// What a machine's wins may open: the chests, whose pick pays, and the bonus wheel, which spins by itself on an
/// instantiator of its own and closes after its result.
void AddSlotEvents(SceneObject& scene, const SlotStage& stage);

} // namespace palq
