/*
 * Stands between the game's sounds and a device that may be absent. Volume and suspension are
 * remembered here, so they can be set before a device is attached, and voices are numbered here,
 * so callers get a usable id even in a silent run.
 */
#include "engine/audio/Audio.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/storage/Paths.hpp"

namespace palq {

std::filesystem::path Audio::Folder() {
    return Paths::Share() / "audio";
}

std::filesystem::path Audio::FileOf(const AudioClip& clip) {
    return Folder() / (clip.Name() + ".ogg");
}

void Audio::Attach(std::unique_ptr<AudioDevice> newDevice) {
    device = std::move(newDevice);
    // A new device knows nothing of the settings made so far, so both are handed over at once.
    SetMasterVolume(masterVolume);
    SetSuspended(suspended);
}

void Audio::Preload(const AudioClip& clip) {
    if (device && clip.Exists()) {
        device->Preload(FileOf(clip));
    }
}

VoiceId Audio::Start(const AudioClip& clip, VoiceSettings settings) {
    if (!clip.Exists()) {
        Log::Error("Missing sound: {}", clip.Name());
        return 0;
    }
    // Counting up first makes the first id 1, which leaves 0 to mean that nothing started.
    const VoiceId voice = ++lastVoice;
    if (device) {
        device->Start(voice, FileOf(clip), settings);
    }
    OnStarted(clip);
    return voice;
}

void Audio::Change(VoiceId voice, VoiceSettings settings) {
    if (device) {
        device->Change(voice, settings);
    }
}

void Audio::Stop(VoiceId voice) {
    if (device) {
        device->Stop(voice);
    }
}

void Audio::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
    if (device) {
        device->SetMasterVolume(masterVolume);
    }
}

void Audio::SetSuspended(bool value) {
    suspended = value;
    if (device) {
        device->SetSuspended(suspended);
    }
}

} // namespace palq
