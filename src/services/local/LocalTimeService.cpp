/*
 * Answers a time request with a packet, made either from the wall clock or by one exchange with a
 * UDP server. Exchange picks the source by whether a server is set. A simulated failure, a failed
 * lookup, a socket error and a timeout all end as an empty optional, so the caller cannot tell
 * them apart.
 */
#include "services/local/LocalTimeService.hpp"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/DateTime.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

using Packet = TimeService::Packet;

// Owns its descriptor and closes it on every way out of AskServer. A copy would close the same
// descriptor twice, hence no copying.
struct UdpSocket {
    UdpSocket() = default;
    UdpSocket(const UdpSocket&) = delete;
    ~UdpSocket() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }

    int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

// Writes the low 32 bits, highest byte first: 0x01020304 becomes 1, 2, 3, 4.
void WriteWord(Packet& packet, std::size_t offset, std::int64_t word) {
    for (std::size_t byte = 0; byte < 4; ++byte) {
        packet.at(offset + byte) = static_cast<std::uint8_t>(word >> (8 * (3 - byte)));
    }
}

// The time goes out as whole seconds since 1900 and a fraction in units of 1/2^32 second, so half
// a second is written as 0x80000000.
Packet ReplyFromWallClock() {
    const std::int64_t ticks = (DateTime::UtcNow() - DateTime::Of(1900, 1, 1)).ticks;
    constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;
    Packet reply{};
    WriteWord(reply, TimeService::kSecondsOffset, ticks / kSecond);
    // Rounded up, since the reader cuts the fraction down to whole milliseconds.
    WriteWord(reply, TimeService::kFractionOffset, ((ticks % kSecond << 32) + kSecond - 1) / kSecond);
    return reply;
}

} // namespace

std::optional<Packet> LocalTimeService::Exchange(const Packet& request) {
    if (Switchboard::Fails(LocalService::Time)) {
        return std::nullopt;
    }
    return server.empty() ? ReplyFromWallClock() : AskServer(request);
}

std::optional<Packet> LocalTimeService::AskServer(const Packet& request) const {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(server.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        return std::nullopt;
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);

    const UdpSocket udp;
    // 1500 ms becomes 1 s and 500000 µs. Zero would let recv wait without limit. The name lookup
    // above is not covered by this timeout.
    const timeval timeout{.tv_sec = timeoutMilliseconds / 1000, .tv_usec = timeoutMilliseconds % 1000 * 1000L};
    Packet reply{};
    // The chain stops at the first step that fails. Connecting fixes the peer, so send needs no
    // address and recv takes datagrams from that peer only. A reply shorter than a packet counts
    // as no answer.
    const bool answered = connect(udp.descriptor, address->ai_addr, address->ai_addrlen) == 0 &&
                          setsockopt(udp.descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0 &&
                          send(udp.descriptor, request.data(), request.size(), 0) == std::ssize(request) &&
                          recv(udp.descriptor, reply.data(), reply.size(), 0) == std::ssize(reply);
    return answered ? std::optional(reply) : std::nullopt;
}

} // namespace palq
