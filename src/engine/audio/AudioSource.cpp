#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixerGroup.hpp"

namespace palq {

/// Changes a setting from this frame on; what has been played so far was played with the old one.
template <class T>
void AudioSource::Adjust(T& setting, T value) {
    if (setting == value) {
        return;
    }
    Settle();
    setting = std::move(value);
    if (voice) {
        PerRun<Audio>().Change(voice->id, Settings());
    }
}

void AudioSource::SetClip(AudioClip newClip) {
    if (clip != newClip) {
        Stop();
        clip = std::move(newClip);
    }
}

void AudioSource::SetLoop(bool value) {
    Adjust(loop, value);
}

void AudioSource::SetVolume(float value) {
    Adjust(volume, Clamp01(value));
}

void AudioSource::SetPitch(float value) {
    constexpr float kLowest = 0.01f;
    constexpr float kHighest = 3;
    Adjust(pitch, std::clamp(value, kLowest, kHighest));
}

void AudioSource::SetMixerGroup(Ref<AudioMixerGroup> group) {
    Adjust(mixerGroup, std::move(group));
}

void AudioSource::Play() {
    if (paused && voice) {
        Adjust(paused, false);
        return;
    }
    Stop();
    StartVoice();
}

void AudioSource::Pause() {
    if (IsPlaying()) {
        Adjust(paused, true);
    }
}

void AudioSource::Stop() {
    if (voice) {
        PerRun<Audio>().Stop(voice->id);
    }
    voice.reset();
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return !paused && voice && !HasEnded();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::StartVoice() {
    if (!clip || !IsLive()) {
        return;
    }
    Settle();
    Voice started{.length = clip.Length()};
    started.id = PerRun<Audio>().Start(clip, Settings());
    if (started.id != 0) {
        voice = started;
    }
}

/// Brings the voice up to this frame, or forgets it once it has ended, so that no work is needed between calls.
void AudioSource::Settle() {
    if (voice && HasEnded()) {
        voice.reset();
    }
    if (voice) {
        voice->position = std::fmod(voice->position + PlayedSinceSettled(), voice->length);
    }
    settledFrame = Time::Frame();
}

double AudioSource::PlayedSinceSettled() const {
    return paused ? 0 : static_cast<double>(Time::Frame() - settledFrame) * kFrameSeconds * pitch;
}

bool AudioSource::HasEnded() const {
    // A clip of a whole number of frames must not take one more for its rounding.
    constexpr double kTolerance = 1e-4;
    return !loop && voice->position + PlayedSinceSettled() >= voice->length - kTolerance;
}

VoiceSettings AudioSource::Settings() const {
    const float groupVolume = mixerGroup ? mixerGroup->Volume : 1;
    return {.volume = volume * groupVolume, .pitch = pitch, .loop = loop, .paused = paused};
}

} // namespace palq
