#pragma once

#include <optional>
#include <string_view>

#include "engine/core/DateTime.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"

namespace palq {

/// Logs how long a load took.
class StopWatch {
public:
    static void Start() { startedAt = DateTime::UtcNow(); }

    /// Does nothing when it is not running.
    static void Stop(std::string_view message) {
        if (const auto start = std::exchange(*startedAt, std::nullopt)) {
            Log::Info("{} : {}msec", message, (DateTime::UtcNow() - *start).ticks / TimeSpan::kTicksPerMillisecond);
        }
    }

private:
    static inline Static<std::optional<DateTime>> startedAt;
};

} // namespace palq
