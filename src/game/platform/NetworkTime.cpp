/*
 * Asks a time server for the time in a single exchange and builds a DateTime from the seconds and
 * the binary fraction in the reply, each a 32-bit word with the high byte first.
 */
#include "game/platform/NetworkTime.hpp"

#include "engine/core/Log.hpp"
#include "services/Services.hpp"
#include "services/TimeService.hpp"

namespace palq {
namespace {

/// No leap second, version 3, from a client.
constexpr std::uint8_t kRequestHeader = 0x1b;

std::uint64_t ReadWord(const TimeService::Packet& packet, std::size_t offset) {
    // The bytes 00 00 01 02 gather here as 0x02010000, which the swap turns into 0x00000102, or
    // 258.
    std::uint64_t lowByteFirst = 0;
    for (std::size_t byte = 0; byte < sizeof(std::uint32_t); ++byte) {
        lowByteFirst |= std::uint64_t{packet.at(offset + byte)} << (8 * byte);
    }
    return NetworkTime::SwapEndianness(lowByteFirst);
}

} // namespace

DateTime NetworkTime::GetTime(bool localTimezone) {
    const std::optional<TimeService::Packet> reply = Services::Time().Exchange({kRequestHeader});
    if (!reply) {
        Log::Warning("NetworkTime:: Not connected time server");
        return {};
    }
    const std::uint64_t seconds = ReadWord(*reply, TimeService::kSecondsOffset);
    const std::uint64_t fraction = ReadWord(*reply, TimeService::kFractionOffset);
    // The fraction counts 2^-32 parts of a second: 0x80000000 * 1000 >> 32 is 500 ms. The 64-bit
    // operands keep the products from overflowing.
    const auto milliseconds = static_cast<std::int64_t>(seconds * 1000 + (fraction * 1000 >> 32));
    const DateTime time = DateTime::Of(1900, 1, 1) + TimeSpan{milliseconds * TimeSpan::kTicksPerMillisecond};
    return localTimezone ? time.ToLocalTime() : time;
}

std::uint32_t NetworkTime::SwapEndianness(std::uint64_t x) {
    return static_cast<std::uint32_t>((x & 0xff) << 24 | (x & 0xff00) << 8 | (x >> 8 & 0xff00) | (x >> 24 & 0xff));
}

} // namespace palq
