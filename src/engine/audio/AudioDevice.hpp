#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace palq {

/// Tells one playing of a clip from all others. 0 is none.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// Makes the sounds audible. It is only ever told and never asked, so a run goes the same way with or without one.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void Preload(const std::filesystem::path& file) = 0;
    virtual void Start(VoiceId voice, const std::filesystem::path& file, VoiceSettings settings) = 0;
    /// These two ignore a voice that has ended.
    virtual void Change(VoiceId voice, VoiceSettings settings) = 0;
    virtual void Stop(VoiceId voice) = 0;

    virtual void SetMasterVolume(float volume) = 0;
    /// Holds every voice where it is.
    virtual void SetSuspended(bool suspended) = 0;
};

/// The computer's default sound output; null when it has none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

/// Keeps the sound libraries from writing to the terminal, where a computer without a sound device would see a page of
/// their complaints: the game says once itself that it runs silent. It sets the environment, so it must come before
/// any other thread starts. A log level that the user has set for OpenAL stands.
void QuietenSoundLibraries();

} // namespace palq
