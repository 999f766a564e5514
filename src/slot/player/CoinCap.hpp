#pragma once

#include <cstdint>

namespace palq::slot {

/// The most coins that the wallet holds, and so the most that a bet, a win or a jackpot can come to: 999,999,999,999
/// is the widest balance that the top bar shows at full size, with its thousands marked. The sum of two amounts below
/// it is far from the 64 bits.
inline constexpr std::int64_t kMostCoins = 999'999'999'999;

} // namespace palq::slot
