#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace palq {

/// A time server that speaks SNTP.
class TimeService {
public:
    using Packet = std::array<std::uint8_t, 48>;
    /// Where a reply holds the time: big-endian seconds since 1900, then a big-endian fraction of a second.
    static constexpr std::size_t kSecondsOffset = 40;
    static constexpr std::size_t kFractionOffset = 44;

    virtual ~TimeService() = default;

    /// Sends the request and waits for the reply. Empty when no whole reply came.
    virtual std::optional<Packet> Exchange(const Packet& request) = 0;
};

} // namespace palq
