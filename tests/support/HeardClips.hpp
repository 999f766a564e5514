#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/core/Statics.hpp"

namespace palq {

/// Collects the names of the clips that start in this run, for as long as it lives.
class HeardClips : public Referable {
public:
    HeardClips() {
        PerRun<Audio>().OnStarted.Add({this, [this](const AudioClip& clip) { names.push_back(clip.Name()); }});
    }

    const std::vector<std::string>& Names() const { return names; }
    int Count(std::string_view name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
    /// The names so far, which are then forgotten.
    std::vector<std::string> Take() { return std::exchange(names, {}); }

private:
    std::vector<std::string> names;
};

} // namespace palq
