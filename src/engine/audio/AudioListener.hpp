#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

/// Stands for the player's ears. Sounds have no place in space, so all that counts of them is their volume.
class AudioListener : public Component {
public:
    /// From 0 to 1; it scales every sound.
    static float Volume();
    static void SetVolume(float volume);
};

} // namespace palq
