/*
 * Runs the store's review in two routines: RequestReview obtains a ReviewInfo, and LaunchReview
 * spends it on showing the dialog. Each hands the service a callback that fills a shared Answer,
 * and waits until its code is set. An error at either step is logged and goes no further.
 */
#include "game/platform/store/GpcReviewRequester.hpp"

#include "engine/core/Log.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

/// Shared between a routine and the service's callback, either of which may go first.
struct Answer {
    // Empty until the service has answered; the routines wait for this, so an error code ends the
    // wait as well.
    std::optional<ReviewErrorCode> code;
    ReviewInfo info;
};

} // namespace

void GpcReviewRequester::OnCreate() {
    reviewManager = &Services::Review();
}

void GpcReviewRequester::Request() {
    StartRoutine(RequestReview());
}

Routine GpcReviewRequester::RequestReview() {
    Log::Info("GpsReviewManager::RequestReview");
    const auto answer = std::make_shared<Answer>();
    reviewManager->RequestFlow(
        Unowned{[answer](ReviewErrorCode code, const ReviewInfo& info) { *answer = {code, info}; }});
    co_await Until([answer] { return answer->code.has_value(); });

    Log::Info("GpsReviewManager::RequestReview::response process");
    if (answer->code != ReviewErrorCode::NoError) {
        Log::Error("{}", *answer->code);
        co_return;
    }
    // Must be stored before LaunchReview starts, whose value() throws on an empty optional.
    reviewInfo = answer->info;
    StartRoutine(LaunchReview());
}

Routine GpcReviewRequester::LaunchReview() {
    Log::Info("GpsReviewManager::LaunchReview");
    const auto answer = std::make_shared<Answer>();
    reviewManager->LaunchFlow(reviewInfo.value(), Unowned{[answer](ReviewErrorCode code) { answer->code = code; }});
    co_await Until([answer] { return answer->code.has_value(); });

    Log::Info("GpsReviewManager::LaunchReview::response process");
    // Dropped whatever the outcome, so that each launch uses the info of its own request.
    reviewInfo.reset();
    if (answer->code != ReviewErrorCode::NoError) {
        Log::Error("{}", *answer->code);
    }
}

} // namespace palq
