#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Ref.hpp"

namespace palq::slot {

class SlotGroupBehavior;

PALQ_ENUM(RNGType, PlatformRandom, MersenneTwister);

/// The strip of one reel, as the stop generator sees it: the reel's own list, not a copy.
struct ReelData {
    explicit ReelData(Ref<SlotGroupBehavior> of) : reel(std::move(of)) {}

    Ref<SlotGroupBehavior> reel;

    /// Zero without a strip.
    int Length() const;
};

/// The 32-bit Mersenne Twister, seeded through a linear congruential sequence, with dice on top.
class RandomMT {
public:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr std::uint32_t K = 0x9908B0DFU;
    static constexpr std::uint32_t DEFAULT_SEED = 4357U;

    RandomMT() { SeedMT(DEFAULT_SEED); }
    explicit RandomMT(std::uint64_t seed) : seedValue(seed) { SeedMT(seed); }

    void SeedMT(std::uint64_t seed);
    std::uint64_t RandomInt();
    void ReloadMT();
    /// Both ends included.
    int RandomRange(int lo, int hi);

    int RollDice(int face, int number_of_dice);
    int HeadsOrTails();
    int D6(int die_count) { return RollDice(6, die_count); }
    int D8(int die_count) { return RollDice(8, die_count); }
    int D10(int die_count) { return RollDice(10, die_count); }
    int D12(int die_count) { return RollDice(12, die_count); }
    int D20(int die_count) { return RollDice(20, die_count); }
    int D25(int die_count) { return RollDice(25, die_count); }

    static std::uint32_t mixBits(std::uint32_t u, std::uint32_t v) { return hiBit(u) | loBits(v); }
    static std::uint32_t loBit(std::uint32_t u) { return u & 1U; }
    static std::uint32_t hiBit(std::uint32_t u) { return u & 0x80000000U; }
    static std::uint32_t loBits(std::uint32_t u) { return u & 0x7FFFFFFFU; }

    std::uint64_t SeedValue() const { return seedValue; }

private:
    std::array<std::uint32_t, N> state{};
    int next = N;
    std::uint64_t seedValue = 0;
};

/// Draws a stop for every reel afresh each frame: a uniform strip position. A spin takes the last ones drawn.
class RNG {
public:
    RNG(RNGType type, std::vector<ReelData> reels);

    /// Called by the machine once a frame, before its state.
    void Update();
    const std::vector<int>& GetRandSymbols() const { return randSymb; }
    RNGType Type() const { return rngType; }

    void PlatformRNGUpdate();
    void MTRNGUpdate();

private:
    std::vector<int> randSymb;
    RNGType rngType;
    std::vector<ReelData> reelsData;
    std::optional<RandomMT> randomMT;
    int rand = 0;
};

} // namespace palq::slot
