/*
 * Starts the tick if the audio source is idle and sound is on, taking the volume afresh for each
 * tick.
 */
#include "wheel/PointerBehavior.hpp"

#include "wheel/WheelSound.hpp"

namespace palq::wheel {

void PointerBehavior::Hithandler() const {
    const Ref<AudioSource> audioSource = Object().Get<AudioSource>();
    if (audioSource && !audioSource->IsPlaying() && IsSoundOn(*this)) {
        audioSource->SetVolume(SoundVolume());
        audioSource->SetClip(pointerHit);
        audioSource->Play();
    }
}

} // namespace palq::wheel
