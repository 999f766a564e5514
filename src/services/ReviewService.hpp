#pragma once

#include <string>

#include "engine/core/Callback.hpp"
#include "engine/core/Enum.hpp"

namespace palq {

PALQ_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// The store's leave to show its rating dialog.
struct ReviewInfo {
    std::string ticket;
};

/// The store's rating dialog, shown inside the game.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual void RequestFlow(Callback<ReviewErrorCode, const ReviewInfo&> done) = 0;
    /// Completes when the dialog has closed, without telling what the player did.
    virtual void LaunchFlow(const ReviewInfo& info, Callback<ReviewErrorCode> done) = 0;
};

} // namespace palq
