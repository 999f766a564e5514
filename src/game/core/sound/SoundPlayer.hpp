#pragma once

#include <string>

#include "engine/scene/Component.hpp"

namespace palq {

/// Plays one effect each time its object is enabled.
class SoundPlayer : public Component {
public:
    // Set by the scene.
    /// Plays only when told to.
    bool ignoreAutoEvent = false;
    std::string ClipName;
    float Volume = 1;
    /// Seconds from being enabled.
    float Delay = 0;

    void Play();

private:
    void OnEnable() override;
};

} // namespace palq
