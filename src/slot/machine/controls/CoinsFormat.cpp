/*
 * Turns a coin amount into text, padding with zeros first and grouping afterwards, so "0,000"
 * writes 5 as 0,005.
 */
#include "slot/machine/controls/CoinsFormat.hpp"

#include <algorithm>

#include "engine/core/Strings.hpp"

namespace palq::slot {

std::string FormatCoins(std::int64_t amount, std::string_view pattern) {
    constexpr int kGroup = 3;
    const auto leastDigits = static_cast<std::size_t>(std::ranges::count(pattern, '0'));
    const bool grouped = pattern.find(',') != std::string_view::npos;
    // Negating as unsigned is defined even for the lowest int64 value, whose positive counterpart
    // doesn't fit in int64.
    const auto magnitude = static_cast<std::uint64_t>(amount);
    std::string digits = fmt::format("{}", amount < 0 ? 0 - magnitude : magnitude);
    if (digits.size() < leastDigits) {
        digits.insert(0, leastDigits - digits.size(), '0');
    }
    std::string text;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        const std::size_t left = digits.size() - index;
        // In 12345 three digits are left at the 3, so the comma goes before it.
        if (grouped && index > 0 && left % kGroup == 0) {
            text += ',';
        }
        text += digits[index];
    }
    return amount < 0 ? "-" + text : text;
}

} // namespace palq::slot
