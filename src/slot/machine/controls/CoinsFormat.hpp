#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace palq::slot {

/// Writes an amount by a number pattern: each '0' is a digit that is always written, and a ',' groups the digits in
/// threes. "0,0" writes 12345 as 12,345 and 5 as 05.
std::string FormatCoins(std::int64_t amount, std::string_view pattern);

} // namespace palq::slot
