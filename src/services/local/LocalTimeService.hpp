#pragma once

#include <string>

#include "services/TimeService.hpp"

namespace palq {

/// Answers from the wall clock until it is given a server, which it then really asks.
class LocalTimeService final : public TimeService {
public:
    /// A host name or an address.
    std::string server;
    int port = 123;
    int timeoutMilliseconds = 3000;

    std::optional<Packet> Exchange(const Packet& request) override;

private:
    std::optional<Packet> AskServer(const Packet& request) const;
};

} // namespace palq
