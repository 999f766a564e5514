#pragma once

#include <cstdint>

#include "engine/core/DateTime.hpp"

namespace palq {

/// The time according to a time server, which the player cannot set.
class NetworkTime {
public:
    /// Waits for the server's answer. Gives the zero date when there is none.
    static DateTime GetTime(bool localTimezone);
    /// The four low bytes in reverse order.
    static std::uint32_t SwapEndianness(std::uint64_t x);
};

} // namespace palq
