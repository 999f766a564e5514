#pragma once

#include "services/ReviewService.hpp"

namespace palq {

/// Shows a plain sheet in place of the store's rating dialog.
class LocalReview final : public ReviewService {
public:
    void RequestFlow(Callback<ReviewErrorCode, const ReviewInfo&> done) override;
    void LaunchFlow(const ReviewInfo& info, Callback<ReviewErrorCode> done) override;
};

} // namespace palq
