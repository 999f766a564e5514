#pragma once

#include "engine/core/Asset.hpp"

namespace palq {

/// Scales the volume of all the audio sources that play through it.
class AudioMixerGroup : public Asset {
public:
    /// Set when the group is made: a sound that is playing does not follow a change.
    float Volume = 1;
};

} // namespace palq
