#include "slot/gui/CoinsText.hpp"

#include <algorithm>

#include "engine/core/Strings.hpp"

namespace palq::slot {

std::string CoinsText(std::int64_t amount, std::string_view format) {
    if (amount <= 0) {
        return "0";
    }
    const auto leastDigits = static_cast<std::size_t>(std::ranges::count(format, '0'));
    std::string digits = fmt::to_string(amount);
    if (digits.size() < leastDigits) {
        digits.insert(0, leastDigits - digits.size(), '0');
    }
    if (format.find(',') == std::string_view::npos) {
        return digits;
    }
    // Grouped from the right, the leading zeros too, as a padded number is read.
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

} // namespace palq::slot
