#pragma once

#include "scenes/slot/SlotStage.hpp"

namespace palq {

/// The bar along the top of every slot scene: the level with its progress, which opens a popup with the figure, and
/// the balance. Returns the bar, whose right end is left free for the scene's own buttons.
SceneObject& AddSlotHud(const SlotStage& stage);

/// The bar's height, from the top of the screen.
inline constexpr float kSlotHudHeight = 92;

} // namespace palq
