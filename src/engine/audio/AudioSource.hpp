#pragma once

#include <cstdint>
#include <optional>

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
    void SetPitch(float value);
    void SetMixerGroup(Ref<AudioMixerGroup> group);

    /// Starts its clip from the beginning, or goes on after Pause. Nothing without a clip.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

private:
    struct Voice {
        VoiceId id;
        double length;
        /// In seconds of the clip, as of `settledFrame`.
        double position = 0;
    };

    void OnDisable() override;

    void StartVoice();
    template <class T>
    void Adjust(T& setting, T value);
    void Settle();
    double PlayedSinceSettled() const;
    bool HasEnded() const;
    VoiceSettings Settings() const;

    AudioClip clip;
    Ref<AudioMixerGroup> mixerGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    std::optional<Voice> voice;
    std::int64_t settledFrame = 0;
};

} // namespace palq
