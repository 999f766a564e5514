/*
 * Wraps an stb_vorbis decoder and closes it with the object. Rate and length are read once on
 * opening; each Read goes on where the last one ended, until Rewind.
 */
#include "engine/audio/VorbisFile.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace palq {

VorbisFile::VorbisFile(stb_vorbis* opened)
    : decoder(opened, stb_vorbis_close),
      sampleRate(static_cast<int>(stb_vorbis_get_info(opened).sample_rate)),
      frames(static_cast<int>(stb_vorbis_stream_length_in_samples(opened))) {}

std::optional<VorbisFile> VorbisFile::Open(const std::filesystem::path& path) {
    stb_vorbis* opened = stb_vorbis_open_filename(path.c_str(), nullptr, nullptr);
    return opened ? std::optional(VorbisFile(opened)) : std::nullopt;
}

std::vector<std::int16_t> VorbisFile::Read(int frameCount) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frameCount) * kChannels);
    // The decoder is given the room in single samples but answers in frames: 100 frames need room
    // for 200. At the end it answers 0, and the result is empty.
    const int read =
        stb_vorbis_get_samples_short_interleaved(decoder.get(), kChannels, samples.data(), frameCount * kChannels);
    samples.resize(static_cast<std::size_t>(read) * kChannels);
    return samples;
}

void VorbisFile::Rewind() {
    stb_vorbis_seek_start(decoder.get());
}

} // namespace palq
