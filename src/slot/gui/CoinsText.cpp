/*
 * Leaves positive amounts to FormatCoins and writes all others as a plain "0", whatever the
 * format.
 */
#include "slot/gui/CoinsText.hpp"

#include "slot/machine/controls/CoinsFormat.hpp"

namespace palq::slot {

std::string CoinsText(std::int64_t amount, std::string_view format) {
    return amount > 0 ? FormatCoins(amount, format) : "0";
}

} // namespace palq::slot
