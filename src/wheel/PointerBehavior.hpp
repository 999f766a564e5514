#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"

namespace palq::wheel {

/// The tick of a wheel's pointer, on the audio source of its object.
class PointerBehavior : public Component {
public:
    AudioClip pointerHit;

    /// For the pointer's animation to call at each peg. A tick is dropped while the last one still sounds.
    void Hithandler() const;
};

} // namespace palq::wheel
