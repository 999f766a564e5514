/*
 * Looks sounds up by name in the audio folder and remembers their lengths for the run.
 */
#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/audio/Audio.hpp"
#include "engine/audio/VorbisFile.hpp"
#include "engine/core/Statics.hpp"

namespace palq {
namespace {

struct KnownLengths {
    std::unordered_map<std::string, float> byName;
};

} // namespace

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    for (const auto& entry : std::filesystem::directory_iterator(Audio::Folder())) {
        // Keeps an entry only if its stem leads back to the same path, which drops files that do
        // not end in .ogg.
        if (AudioClip clip(entry.path().stem()); Audio::FileOf(clip) == entry.path()) {
            clips.push_back(std::move(clip));
        }
    }
    std::ranges::sort(clips, {}, &AudioClip::name);
    return clips;
}

bool AudioClip::Exists() const {
    return Length() > 0;
}

float AudioClip::Length() const {
    // A failed open is remembered as 0 too, so a missing file is tried once in a run, and one
    // added later stays unnoticed until the next.
    const auto [entry, isNew] = PerRun<KnownLengths>().byName.try_emplace(name, 0.0f);
    if (isNew) {
        if (const auto file = VorbisFile::Open(Audio::FileOf(*this))) {
            entry->second = file->Seconds();
        }
    }
    return entry->second;
}

void AudioClip::Preload() const {
    PerRun<Audio>().Preload(*this);
}

} // namespace palq
