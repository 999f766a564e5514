#pragma once

#include "engine/core/Math.hpp"

namespace palq {

/// Half of the screen's height in the HUD's world: the measure of the curves and rises of what flies over it.
inline constexpr float kHudUnit = 640;

/// Puts a particle effect in front of what it plays on.
inline constexpr float kEffectDepth = -2;

/// The place in the HUD's world that lies over a place of the board's.
Vec3 BoardToHud(Vec3 boardPosition);

} // namespace palq
