/*
 * Runs the rating flow in two steps: RequestFlow hands out a ticket, and LaunchFlow takes it and
 * opens a sheet whose buttons give the answer. The ticket only has to be non-empty, as it is not
 * matched to a request.
 */
#include "services/local/LocalReview.hpp"

#include "engine/core/Guid.hpp"
#include "services/local/LocalTexts.hpp"
#include "services/local/Sheet.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

constexpr LocalService kService = LocalService::Review;

} // namespace

void LocalReview::RequestFlow(Callback<ReviewErrorCode, const ReviewInfo&> done) {
    if (Switchboard::Fails(kService)) {
        Switchboard::Answer(kService, std::move(done), ReviewErrorCode::ErrorRequestingFlow, ReviewInfo());
    } else {
        Switchboard::Answer(kService, std::move(done), ReviewErrorCode::NoError, ReviewInfo{NewGuid()});
    }
}

void LocalReview::LaunchFlow(const ReviewInfo& info, Callback<ReviewErrorCode> done) {
    // ShowError is tested here and not in RequestFlow, for a flow that is granted but then cannot
    // be shown.
    if (info.ticket.empty() || Switchboard::Fails(kService) || Switchboard::Get(kService) == Outcome::ShowError) {
        Switchboard::Answer(kService, std::move(done), ReviewErrorCode::ErrorLaunchingFlow);
        return;
    }
    // Both buttons run this, so the caller gets NoError whether or not the player chose to rate.
    const Callback<> close = Unowned{[done] { Switchboard::Answer(kService, done, ReviewErrorCode::NoError); }};
    Sheet& sheet = Sheet::Open("ReviewSheet", LocalText("store.mark"));
    sheet.AddText(LocalText("review.title"), Sheet::Look::Title);
    sheet.AddPicture("big-star", 180);
    sheet.AddText(LocalText("review.body"), Sheet::Look::Body);
    sheet.SetChoices(
        {{"ReviewNotNow", LocalText("review.notNow"), close, false}, {"ReviewRate", LocalText("review.rate"), close}});
}

} // namespace palq
