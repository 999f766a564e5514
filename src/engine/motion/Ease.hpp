#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

PALQ_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
          OutQuart, InOutQuart, InBack, OutBack, InOutBack, OutElastic, OutBounce);

/// How far along a motion is when `progress` of its time, from 0 to 1, has gone. Some eases overshoot.
float Eased(Ease ease, float progress);

} // namespace palq
