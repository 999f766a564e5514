#include "engine/core/Random.hpp"

#include "engine/core/Statics.hpp"

namespace palq {
namespace {

struct Sources {
    RandomSource outcomes;
    RandomSource looks;
};

} // namespace

// SplitMix64. The standard library's distributions differ between implementations, which would change what a seed
// means.
std::uint64_t RandomSource::NextBits() {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span == 0) {
        return min;
    }
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() >> 1) % span);
}

// Draws as Range(min, max + 1) does, so that a seed gives the same numbers either way.
int RandomSource::Between(int min, int max) {
    if (max < min) {
        return min;
    }
    const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() >> 1) % span);
}

float RandomSource::Range(float min, float max) {
    constexpr int kFloatBits = 24;
    constexpr float kLargest = (1 << kFloatBits) - 1;
    const float share = static_cast<float>(NextBits() >> (64 - kFloatBits)) / kLargest;
    return min + (max - min) * share;
}

void Random::Seed(std::uint64_t seed) {
    RandomSource seeds(seed);
    PerRun<Sources>() = {RandomSource(seeds.NextBits()), RandomSource(seeds.NextBits())};
}

RandomSource& Random::Source() {
    return PerRun<Sources>().outcomes;
}

RandomSource& Random::ForLooks() {
    return PerRun<Sources>().looks;
}

} // namespace palq
