// Whatever a time server answers, the network time is a date or, for an answer that is not whole, none.

#include <atomic>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Engine.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/platform/NetworkTime.hpp"
#include "services/local/LocalServices.hpp"

namespace palq::fuzz {
namespace {

/// A time server on the loopback address that answers each request with the reply it was given.
class LoopbackTimeServer {
public:
    LoopbackTimeServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        const timeval tick{.tv_sec = 0, .tv_usec = 100'000};
        if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &tick, sizeof tick) != 0) {
            std::abort();
        }
        port = ntohs(address.sin_port);
        answering = std::thread([this] { Answer(); });
    }
    LoopbackTimeServer(const LoopbackTimeServer&) = delete;
    LoopbackTimeServer& operator=(const LoopbackTimeServer&) = delete;
    ~LoopbackTimeServer() {
        stopping = true;
        answering.join();
        close(descriptor);
    }

    void SetReply(std::string text) {
        const std::scoped_lock lock(guard);
        reply = std::move(text);
    }

    int port = 0;

private:
    void Answer() {
        std::array<char, 64> request{};
        while (!stopping) {
            sockaddr_in client{};
            socklen_t length = sizeof client;
            if (recvfrom(descriptor, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &length) <
                0) {
                continue;
            }
            const std::scoped_lock lock(guard);
            sendto(descriptor, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), length);
        }
    }

    int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    std::atomic<bool> stopping = false;
    std::mutex guard;
    std::string reply;
    std::thread answering;
};

/// Where the seconds of a reply count from.
constexpr int kFirstYear = 1900;
/// The server always answers, at once, but on a busy machine its thread may wait long for its turn: a whole reply that
/// came too late would count as none.
constexpr int kAnswerMilliseconds = 120'000;

struct Harness {
    Harness() {
        LocalTimeService& time = PerRun<LocalServices>().time;
        time.server = "127.0.0.1";
        time.port = server.port;
        time.timeoutMilliseconds = kAnswerMilliseconds;
    }

    Engine engine;
    LoopbackTimeServer server;
};

} // namespace
} // namespace palq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace palq;
    static fuzz::Harness harness;
    const fuzz::ErrorWatch watch({});
    harness.server.SetReply(fuzz::Text(data, size));
    const bool whole = size >= TimeService::Packet().size();
    const DateTime time = NetworkTime::GetTime(false);
    (void)NetworkTime::GetTime(true);
    // Datagrams longer than a packet are cut to its size, and shorter ones are no answer.
    if (whole ? time.Year() < fuzz::kFirstYear : time.ticks != DateTime().ticks) {
        std::fprintf(stderr, "A reply of %zu bytes gave %s\n", size, time.Format("yyyy-MM-dd HH:mm:ss").c_str());
        std::abort();
    }
    return 0;
}
