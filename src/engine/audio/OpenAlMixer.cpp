/*
 * Plays each voice through an OpenAL source of its own. Start takes the file from the buffers that
 * Preload has decoded and kept, or else gives the voice an open file to stream from; Change then
 * applies the settings, and that is what sets the source playing. From there on Pump has to be
 * called again and again, because it tops up the streams and drops the voices that have run out.
 */
#include "engine/audio/OpenAlMixer.hpp"

#include <deque>
#include <optional>
#include <span>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/VorbisFile.hpp"

namespace palq {
namespace {

constexpr float kLongestKeptSeconds = 5;
// At 44100 Hz one buffer lasts 8192 / 44100 = 0.19 seconds and six last 1.1, or 0.37 at a pitch of
// 3. Pump has to come round within that time, or the stream falls silent until it does.
constexpr int kStreamBufferFrames = 8192;
constexpr std::size_t kStreamBuffers = 6;

} // namespace

struct OpenAlMixer::Output {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{alcOpenDevice(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{
        device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext};

    // The context must not be current when it is destroyed. This runs before the members go, the
    // context first and then its device.
    ~Output() { alcMakeContextCurrent(nullptr); }
};

/// Decoded samples in OpenAL's keeping.
class OpenAlMixer::Buffer {
public:
    Buffer(std::span<const std::int16_t> samples, int sampleRate) {
        alGenBuffers(1, &name);
        alBufferData(name, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    void QueueOn(ALuint source) const { alSourceQueueBuffers(source, 1, &name); }

private:
    ALuint name = 0;
};

/// One playing of a kept buffer or of a stream.
class OpenAlMixer::Voice {
public:
    explicit Voice(const Buffer& whole) : Voice() { whole.QueueOn(source); }
    explicit Voice(VorbisFile file) : Voice() { stream = std::move(file); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    // The source goes before the buffers in `queued`, because OpenAL refuses to delete a buffer
    // that a source still holds.
    ~Voice() { alDeleteSources(1, &source); }

    void Apply(VoiceSettings newSettings) {
        settings = newSettings;
        alSourcef(source, AL_GAIN, settings.volume);
        alSourcef(source, AL_PITCH, settings.pitch);
        // On a stream this would repeat the queued buffers and not the file, so Refill does the
        // looping there.
        alSourcei(source, AL_LOOPING, settings.loop && !stream);
        // Pausing a source that has not begun leaves it at AL_INITIAL, so a voice that starts
        // paused begins once settings without the pause are applied.
        if (settings.paused) {
            alSourcePause(source);
        } else if (const ALint state = Query(AL_SOURCE_STATE); state == AL_INITIAL || state == AL_PAUSED) {
            Refill();
            alSourcePlay(source);
        }
    }

    /// False once it has ended.
    bool Pump() {
        // Asked first: a stream that runs dry after the refill is then restarted next time, with nothing played twice.
        const bool stopped = Query(AL_SOURCE_STATE) == AL_STOPPED;
        Refill();
        // A stream also stops when Pump comes late, and Refill has then given it new buffers. A
        // kept clip has nothing in `queued`, so once stopped it counts as ended.
        if (stopped && !queued.empty() && !settings.paused) {
            alSourcePlay(source);
        }
        return !stopped || !queued.empty();
    }

private:
    Voice() {
        alGenSources(1, &source);
        // The clips are finished stereo mixes, and must not be placed on virtual loudspeakers.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void Refill() {
        if (!stream) {
            return;
        }
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint oldest = 0;
            alSourceUnqueueBuffers(source, 1, &oldest);
            queued.pop_front();
        }
        while (queued.size() < kStreamBuffers) {
            std::vector<std::int16_t> samples = stream->Read(kStreamBufferFrames);
            if (samples.empty() && settings.loop) {
                stream->Rewind();
                samples = stream->Read(kStreamBufferFrames);
            }
            // Either the end of the file or, just after a rewind, a file without samples, on which
            // this loop would never finish.
            if (samples.empty()) {
                return;
            }
            queued.emplace_back(samples, stream->SampleRate()).QueueOn(source);
        }
    }

    ALuint source = 0;
    VoiceSettings settings;
    std::optional<VorbisFile> stream;
    std::deque<Buffer> queued;
};

OpenAlMixer::OpenAlMixer(std::unique_ptr<Output> opened) : output(std::move(opened)) {}

OpenAlMixer::~OpenAlMixer() = default;

std::unique_ptr<OpenAlMixer> OpenAlMixer::Open() {
    auto opened = std::make_unique<Output>();
    if (!opened->context || !alcMakeContextCurrent(opened->context.get())) {
        return nullptr;
    }
    return std::unique_ptr<OpenAlMixer>(new OpenAlMixer(std::move(opened)));
}

void OpenAlMixer::Preload(const std::filesystem::path& file) {
    if (decoded.contains(file)) {
        return;
    }
    if (auto vorbis = VorbisFile::Open(file); vorbis && vorbis->Seconds() <= kLongestKeptSeconds) {
        decoded[file] = std::make_unique<Buffer>(vorbis->Read(vorbis->Frames()), vorbis->SampleRate());
    }
}

void OpenAlMixer::Start(VoiceId voice, const std::filesystem::path& file, VoiceSettings settings) {
    // A file that is too long to keep adds nothing to `decoded` and is opened again below as a
    // stream.
    Preload(file);
    if (const auto kept = decoded.find(file); kept != decoded.end()) {
        voices[voice] = std::make_unique<Voice>(*kept->second);
    } else if (auto vorbis = VorbisFile::Open(file)) {
        voices[voice] = std::make_unique<Voice>(std::move(*vorbis));
    }
    Change(voice, settings);
}

void OpenAlMixer::Change(VoiceId voice, VoiceSettings settings) {
    if (const auto found = voices.find(voice); found != voices.end()) {
        found->second->Apply(settings);
    }
}

void OpenAlMixer::Stop(VoiceId voice) {
    voices.erase(voice);
}

void OpenAlMixer::SetMasterVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void OpenAlMixer::SetSuspended(bool value) {
    suspended = value;
    // This halts the device as a whole, so a voice that its own settings have paused is still
    // paused after resuming.
    if (suspended) {
        alcDevicePauseSOFT(output->device.get());
    } else {
        alcDeviceResumeSOFT(output->device.get());
    }
}

void OpenAlMixer::Pump() {
    std::erase_if(voices, [](const auto& entry) { return !entry.second->Pump(); });
}

} // namespace palq
