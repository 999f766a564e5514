#pragma once

#include "engine/core/Enum.hpp"

namespace palq::toolkit {

PALQ_ENUM(EaseAnim, EaseLinear, EaseInSine, EaseOutSine, EaseInOutSine, EaseInQuad, EaseOutQuad, EaseInOutQuad,
          EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint,
          EaseOutQuint, EaseInOutQuint, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc,
          EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseInBounce,
          EaseOutBounce, EaseInOutBounce);

/// The share of a change that is done when `progress` of its time, from 0 to 1, has gone.
using EaseCurve = float (*)(float progress);

/// The straight line for a value that names no curve.
EaseCurve CurveOf(EaseAnim ease);

} // namespace palq::toolkit
