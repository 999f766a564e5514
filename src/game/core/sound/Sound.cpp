#include "game/core/sound/Sound.hpp"

#include <algorithm>

#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/motion/Tween.hpp"

namespace palq {

void Sound::Play(bool loop, float volume, const Ref<AudioMixerGroup>& mixerGroup) {
    if (Nowtime == Time::Now()) {
        return;
    }
    Nowtime = Time::Now();

    if (const Ref<AudioSource> source = FreeSource(loop)) {
        // It may be left over from music that ended while it was fading out.
        Tween::KillAll(source);
        source->Object().SetActive(true);
        source->SetLoop(loop);
        source->SetVolume(volume);
        source->SetMixerGroup(mixerGroup);
        source->SetClip(Clip);
        source->Play();
        CurrentPlayAudio = source;
    }
    if (!CurrentPlayAudio) {
        Log::Error("SoundManager::Play: Playable AudioSource is none. Source count : {}", AudioSourcePool.size());
    }
}

void Sound::Stop() {
    if (const Ref<AudioSource> source = OwnSource()) {
        source->Stop();
        source->SetClip({});
        source->SetLoop(false);
    }
    CurrentPlayAudio = nullptr;
}

void Sound::SetSpeed(float speed) {
    for (const Ref<AudioSource>& source : AudioSourcePool) {
        source->SetPitch(speed);
    }
}

Ref<AudioSource> Sound::OwnSource() const {
    return CurrentPlayAudio && CurrentPlayAudio->Clip() == Clip ? CurrentPlayAudio : nullptr;
}

/// The first idle source. When all are busy, the first of the same kind is stopped, so an effect never ends the music.
Ref<AudioSource> Sound::FreeSource(bool loop) const {
    if (const auto idle = std::ranges::find(AudioSourcePool, false, &AudioSource::IsPlaying);
        idle != AudioSourcePool.end()) {
        return *idle;
    }
    const auto sameKind = std::ranges::find(AudioSourcePool, loop, &AudioSource::Loop);
    if (sameKind == AudioSourcePool.end()) {
        return nullptr;
    }
    (*sameKind)->Stop();
    return *sameKind;
}

} // namespace palq
