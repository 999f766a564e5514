#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct stb_vorbis;

namespace palq {

/// An open Ogg Vorbis file, read as interleaved 16-bit stereo whatever it holds.
class VorbisFile {
public:
    static constexpr int kChannels = 2;

    /// Nothing when the file is missing or damaged.
    static std::optional<VorbisFile> Open(const std::filesystem::path& path);

    int SampleRate() const { return sampleRate; }
    /// Its length, in samples of one channel.
    int Frames() const { return frames; }
    float Seconds() const { return static_cast<float>(static_cast<double>(frames) / sampleRate); }

    /// The next `frameCount` frames; fewer at the end.
    std::vector<std::int16_t> Read(int frameCount);
    void Rewind();

private:
    explicit VorbisFile(stb_vorbis* opened);

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
    int sampleRate;
    int frames;
};

} // namespace palq
