#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

/// The turn steps. After a move they run from Matching to Mission in this order.
PALQ_ENUM(StepType, Wait, Boost, Shuffling, Matching, TimeBomb, FireTimeBomb, IceCream, ConveyorBelt, Chameleon,
          MagicColor, BearJump, HunterJump, BearSpawn, Mission, Clear, Fail, GiveUp, Continue, End);

} // namespace palq
