#pragma once

#include <optional>

#include "engine/scene/Component.hpp"
#include "services/ReviewService.hpp"

namespace palq {

/// Asks the store to show its rating dialog inside the game.
class GpcReviewRequester : public Component {
public:
    /// The caller is not told how it went.
    void Request();

private:
    void OnCreate() override;
    Routine RequestReview();
    Routine LaunchReview();

    ReviewService* reviewManager = nullptr;
    std::optional<ReviewInfo> reviewInfo;
};

} // namespace palq
