#pragma once

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Ref.hpp"

namespace palq {

class AudioMixerGroup;
class AudioSource;

/// One clip of the library, which plays on whichever of the shared sources is free.
class Sound : public Referable {
public:
    AudioClip Clip;
    std::vector<Ref<AudioSource>> AudioSourcePool;
    /// The source on which it last started.
    Ref<AudioSource> CurrentPlayAudio;
    /// When it last started.
    float Nowtime = -1;

    /// At most once a frame, so that many pieces bursting together make one sound.
    void Play(bool loop, float volume, const Ref<AudioMixerGroup>& mixerGroup);
    void Stop();
    /// Sets the pitch of the whole pool.
    void SetSpeed(float speed);

    /// CurrentPlayAudio, unless another clip has taken that source since.
    Ref<AudioSource> OwnSource() const;

private:
    Ref<AudioSource> FreeSource(bool loop) const;
};

} // namespace palq
