#pragma once

#include <array>
#include <vector>

#include "engine/motion/SpriteAnimation.hpp"
#include "game/core/level/ItemType.hpp"

namespace palq {

/// The frames of one animation in each colour, indexed by the colour minus 1.
using ColorFrames = std::array<std::vector<Sprite>, kColorCount>;

enum class Repeat { Once, Forever };

inline void PlayFrames(SpriteAnimation& animation, std::vector<Sprite> frames, Repeat repeat, int firstFrame = 0) {
    animation.Frames = std::move(frames);
    animation.Loop = repeat == Repeat::Forever;
    animation.SkipTo(firstFrame);
    animation.Play();
}

} // namespace palq
