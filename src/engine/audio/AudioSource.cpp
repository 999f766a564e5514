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
    for (const Voice& voice : voices) {
        PerRun<Audio>().Change(voice.id, SettingsOf(voice));
    }
}

void AudioSource::SetClip(AudioClip newClip) {
    if (clip != newClip) {
        StopOwnClip();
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

void AudioSource::SetMuted(bool value) {
    Adjust(muted, value);
}

void AudioSource::SetMixerGroup(Ref<AudioMixerGroup> group) {
    Adjust(mixerGroup, std::move(group));
}

void AudioSource::Play() {
    const bool resumes = paused && !std::ranges::all_of(voices, &Voice::isOneShot);
    Adjust(paused, false);
    if (!resumes) {
        StopOwnClip();
        StartVoice(clip, false);
    }
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    StartVoice(shot, true);
}

void AudioSource::Pause() {
    if (IsPlaying()) {
        Adjust(paused, true);
    }
}

void AudioSource::Stop() {
    for (const Voice& voice : voices) {
        PerRun<Audio>().Stop(voice.id);
    }
    voices.clear();
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return !paused && std::ranges::any_of(voices, [this](const Voice& voice) { return !HasEnded(voice); });
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::StartVoice(const AudioClip& voiceClip, bool isOneShot) {
    if (!voiceClip || !IsLive()) {
        return;
    }
    Settle();
    Voice voice{.isOneShot = isOneShot, .length = voiceClip.Length()};
    voice.id = PerRun<Audio>().Start(voiceClip, SettingsOf(voice));
    if (voice.id != 0) {
        voices.push_back(voice);
    }
}

void AudioSource::StopOwnClip() {
    if (const auto own = std::ranges::find(voices, false, &Voice::isOneShot); own != voices.end()) {
        PerRun<Audio>().Stop(own->id);
        voices.erase(own);
    }
}

/// Brings the voices up to this frame and forgets those that have ended, so that no work is needed between calls.
void AudioSource::Settle() {
    std::erase_if(voices, [this](const Voice& voice) { return HasEnded(voice); });
    for (Voice& voice : voices) {
        voice.position = std::fmod(voice.position + PlayedSinceSettled(), voice.length);
    }
    settledFrame = Time::Frame();
}

double AudioSource::PlayedSinceSettled() const {
    return paused ? 0 : static_cast<double>(Time::Frame() - settledFrame) * kFrameSeconds * pitch;
}

bool AudioSource::HasEnded(const Voice& voice) const {
    // A clip of a whole number of frames must not take one more for its rounding.
    constexpr double kTolerance = 1e-4;
    return !Loops(voice) && voice.position + PlayedSinceSettled() >= voice.length - kTolerance;
}

VoiceSettings AudioSource::SettingsOf(const Voice& voice) const {
    const float groupVolume = mixerGroup ? mixerGroup->Volume : 1;
    return {.volume = muted ? 0 : volume * groupVolume, .pitch = pitch, .loop = Loops(voice), .paused = paused};
}

} // namespace palq
