#pragma once

#include <string>

#include "engine/core/Enum.hpp"

namespace palq {

PALQ_ENUM(CallStatus, Succeeded, Failed, Cancelled);

/// How a call to an outside service ended.
struct CallResult {
    CallStatus status = CallStatus::Succeeded;
    /// Says what went wrong, when the call failed.
    std::string error;

    bool Succeeded() const { return status == CallStatus::Succeeded; }
    bool Failed() const { return status == CallStatus::Failed; }
    bool Cancelled() const { return status == CallStatus::Cancelled; }
};

} // namespace palq
