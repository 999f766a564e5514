#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

class AudioMixerGroup;

/// Plays clips, for as long as it is live. Whether it is playing is worked out from the frames that the game has run
/// and the clip's length; the time scale does not count, and pausing the game holds it.
class AudioSource : public Component {
public:
    const AudioClip& Clip() const { return clip; }
    /// Stops the clip that it replaces.
    void SetClip(AudioClip newClip);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The speed of playing: 2 is an octave up and half as long.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);
    const Ref<AudioMixerGroup>& MixerGroup() const { return mixerGroup; }
    void SetMixerGroup(Ref<AudioMixerGroup> group);

    /// Starts its clip from the beginning, or goes on after Pause. Nothing without a clip.
    void Play();
    /// Plays a clip once, over whatever else the source is playing.
    void PlayOneShot(const AudioClip& shot);
    void Pause();
    /// Stops the one-shots too.
    void Stop();
    /// True for a one-shot too.
    bool IsPlaying() const;

private:
    struct Voice {
        VoiceId id;
        bool isOneShot;
        double length;
        /// In seconds of the clip, as of `settledFrame`.
        double position = 0;
    };

    void OnDisable() override;

    void StartVoice(const AudioClip& voiceClip, bool isOneShot);
    void StopOwnClip();
    template <class T>
    void Adjust(T& setting, T value);
    void Settle();
    double PlayedSinceSettled() const;
    bool Loops(const Voice& voice) const { return loop && !voice.isOneShot; }
    bool HasEnded(const Voice& voice) const;
    VoiceSettings SettingsOf(const Voice& voice) const;

    AudioClip clip;
    Ref<AudioMixerGroup> mixerGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool muted = false;
    bool paused = false;

    std::vector<Voice> voices;
    std::int64_t settledFrame = 0;
};

} // namespace palq
