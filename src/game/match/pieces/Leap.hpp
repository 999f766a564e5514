#pragma once

#include "engine/motion/Tween.hpp"

namespace palq {

/// Brings a piece in front of everything that lies on the board.
inline constexpr Vec3 kLeapLift{0, 0, -1};

struct LeapShape {
    float seconds;
    float peakScale;
    float endScale;
};

/// Flies a lifted piece to above `destination`, swelling for half of the way as if it rose towards the viewer.
inline Sequence Leap(SceneObject& piece, Vec3 destination, const LeapShape& shape) {
    const float half = shape.seconds / 2;
    return Sequence(piece)
        .Insert(0, Tween::Scale(piece, shape.peakScale, half).Ease(Ease::OutCubic))
        .Insert(half, Tween::Scale(piece, shape.endScale, half).Ease(Ease::InCubic))
        .Insert(0, Tween::Move(piece, destination + kLeapLift, shape.seconds).Ease(Ease::Linear));
}

} // namespace palq
