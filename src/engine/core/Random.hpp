#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace palq {

/// A stream of random numbers that is the same on every computer for the same seed.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();
    /// From `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included, whichever ints they are; `min` when `max` is below it.
    int Between(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t state;
};

/// The run's seeded random source, from which everything that decides an outcome draws.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static RandomSource& Source();
    /// A second source for what is only seen or heard, so that a run ends the same whether it is drawn or not.
    static RandomSource& ForLooks();

    static int Range(int min, int max) { return Source().Range(min, max); }
    static int Between(int min, int max) { return Source().Between(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    /// From 0 to 1, both included.
    static float Value() { return Range(0.0f, 1.0f); }

    /// One element of a list. Throws when it is empty.
    template <class List>
    static auto Pick(const List& list) {
        if (std::empty(list)) {
            throw std::out_of_range("Nothing to pick from");
        }
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }
};

} // namespace palq
