#pragma once

#include <string>
#include <vector>

namespace palq {

/// Names one of the sounds that the build makes from assets/audio. A plain value; without a name it is "no clip".
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string clipName) : name(std::move(clipName)) {}

    /// Every clip there is, in the order of their names.
    static std::vector<AudioClip> All();

    const std::string& Name() const { return name; }
    bool Exists() const;
    /// In seconds; 0 for a clip that does not exist.
    float Length() const;
    /// Has it decoded in the background, ahead of its first use.
    void Preload() const;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name;
};

} // namespace palq
