#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Callback.hpp"

namespace palq {

/// The run's one way from audio sources to the sound device, if there is one. Reached as `PerRun<Audio>()`.
class Audio {
public:
    static std::filesystem::path Folder();
    static std::filesystem::path FileOf(const AudioClip& clip);

    /// Sounds that start from now on are heard on it. Without a device the run is silent.
    void Attach(std::unique_ptr<AudioDevice> newDevice);

    void Preload(const AudioClip& clip);
    /// Logs an error and answers 0 when the clip does not exist.
    VoiceId Start(const AudioClip& clip, VoiceSettings settings);
    void Change(VoiceId voice, VoiceSettings settings);
    void Stop(VoiceId voice);

    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);
    void SetSuspended(bool value);

    /// Called for every clip that starts, heard or not.
    CallbackList<const AudioClip&> OnStarted;

private:
    std::unique_ptr<AudioDevice> device;
    VoiceId lastVoice = 0;
    float masterVolume = 1;
    bool suspended = false;
};

} // namespace palq
