/*
 * Draws a random position on each reel's strip, either from the platform's generator or from a
 * Mersenne Twister. Update picks the source by rngType and stores one result per reel in randSymb.
 */
#include "slot/machine/reels/RNG.hpp"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Random.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"

namespace palq::slot {

int ReelData::Length() const {
    return reel ? static_cast<int>(reel->symbOrder.size()) : 0;
}

void RandomMT::SeedMT(std::uint64_t seed) {
    constexpr std::uint32_t kMultiplier = 69069U;
    // Setting the lowest bit makes the seed odd, and odd products stay odd, so no state word is
    // zero. Seeds 4 and 5 therefore give the same sequence.
    std::uint32_t x = static_cast<std::uint32_t>(seed | 1U);
    for (std::uint32_t& word : state) {
        word = x;
        x *= kMultiplier;
    }
    // Marks the state as used up, so the first draw reloads it.
    next = N;
}

void RandomMT::ReloadMT() {
    // The words are renewed in place and in ascending order; the wrapped indexes near the end read
    // words already renewed in this pass.
    for (int index = 0; index < N; ++index) {
        const std::uint32_t y = mixBits(state.at(index), state.at((index + 1) % N));
        state.at(index) = state.at((index + M) % N) ^ (y >> 1) ^ (loBit(y) != 0 ? K : 0U);
    }
    next = 0;
}

std::uint64_t RandomMT::RandomInt() {
    if (next >= N) {
        ReloadMT();
    }
    std::uint32_t y = state.at(next++);
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680U;
    y ^= (y << 15) & 0xEFC60000U;
    return y ^ (y >> 18);
}

int RandomMT::RandomRange(int lo, int hi) {
    // Widened to 64 bits so that hi - lo cannot overflow.
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
    if (span <= 0) {
        throw std::invalid_argument(fmt::format("RandomMT::RandomRange: empty range {} to {}", lo, hi));
    }
    const auto r = static_cast<std::int32_t>(static_cast<std::uint32_t>(RandomInt()));
    // Both ends are included. For 1 to 6 the span is 6, and r = -8 leaves -2, then 2, and returns
    // 3.
    return static_cast<int>(lo + std::llabs(r % span));
}

int RandomMT::RollDice(int face, int number_of_dice) {
    int sum = 0;
    for (int die = 0; die < number_of_dice; ++die) {
        sum += RandomRange(1, face);
    }
    return sum;
}

int RandomMT::HeadsOrTails() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(RandomInt())) % 2;
}

RNG::RNG(RNGType type, std::vector<ReelData> reels)
    : randSymb(reels.size(), 0), rngType(type), reelsData(std::move(reels)) {
    if (rngType == RNGType::MersenneTwister) {
        randomMT.emplace();
    }
}

void RNG::Update() {
    if (rngType == RNGType::MersenneTwister) {
        MTRNGUpdate();
    } else {
        PlatformRNGUpdate();
    }
}

void RNG::PlatformRNGUpdate() {
    for (std::size_t index = 0; index < reelsData.size(); ++index) {
        rand = Random::Range(0, reelsData[index].Length());
        randSymb[index] = rand;
    }
}

void RNG::MTRNGUpdate() {
    for (std::size_t index = 0; index < reelsData.size(); ++index) {
        // RandomRange includes its upper end, hence the - 1. A reel without symbols makes the
        // range empty, and the draw throws.
        rand = randomMT->RandomRange(0, reelsData[index].Length() - 1);
        randSymb[index] = rand;
    }
}

} // namespace palq::slot
