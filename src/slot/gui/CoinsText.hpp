#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace palq::slot {

/// An amount of coins as the slot's displays write it. A positive amount follows `format`, in which a comma asks for
/// digit groups and the count of zeros is the least count of digits: "0,0" writes 1500 as "1,500" and 5 as "05".
/// Nothing, or less, is "0".
std::string CoinsText(std::int64_t amount, std::string_view format = "0,0");

} // namespace palq::slot
