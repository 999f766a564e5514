#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioDevice.hpp"

namespace palq {

/// Plays voices through OpenAL, on the thread that calls it. A short clip is decoded once and kept; a long one is
/// streamed, and needs Pump several times a second.
class OpenAlMixer final : public AudioDevice {
public:
    /// Null when no output can be opened.
    static std::unique_ptr<OpenAlMixer> Open();
    ~OpenAlMixer() override;

    void Preload(const std::filesystem::path& file) override;
    void Start(VoiceId voice, const std::filesystem::path& file, VoiceSettings settings) override;
    void Change(VoiceId voice, VoiceSettings settings) override;
    void Stop(VoiceId voice) override;
    void SetMasterVolume(float volume) override;
    void SetSuspended(bool value) override;

    /// Feeds the streams, and frees the voices that have ended.
    void Pump();
    bool NeedsPumping() const { return !suspended && !voices.empty(); }

private:
    struct Output;
    class Buffer;
    class Voice;

    explicit OpenAlMixer(std::unique_ptr<Output> opened);

    // In this order, because a voice uses the buffers and both use the output.
    std::unique_ptr<Output> output;
    std::map<std::filesystem::path, std::unique_ptr<Buffer>> decoded;
    std::map<VoiceId, std::unique_ptr<Voice>> voices;
    bool suspended = false;
};

} // namespace palq
