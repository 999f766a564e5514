#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "game/core/level/ItemType.hpp"

namespace palq {

/// The frames of one animation in each colour, indexed by the colour minus 1.
using ColorFrames = std::array<std::vector<Sprite>, kColorCount>;

} // namespace palq
