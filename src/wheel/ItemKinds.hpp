#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

/// The boosters that are chosen before a level. A value is also the index of the player's count.
PALQ_ENUM(BoostItemType, None = -1, MovePlus, LineCandy, BombDrop);

/// The power items that are used during a level. A value is also the index of the player's count.
PALQ_ENUM(PowerItemType, None = -1, Hammer, Bomb, Rainbow, Max);

} // namespace palq
