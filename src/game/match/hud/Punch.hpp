#pragma once

#include "engine/motion/Tween.hpp"

namespace palq {

/// A quick swelling that draws the eye to a number that changes.
struct Punch {
    float scale;
    float outSeconds;
    float backSeconds;

    Sequence Play(SceneObject& object) const {
        return Sequence(object)
            .Append(Tween::Scale(object, scale, outSeconds))
            .Append(Tween::Scale(object, 1, backSeconds));
    }
};

} // namespace palq
