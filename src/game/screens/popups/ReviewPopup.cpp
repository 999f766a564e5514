/*
 * Asks for the player's opinion, reports each step to analytics and records it in both the live
 * game data and the stored preferences. Init records the impression; either answer records a
 * response, while the back button reports only a close. Every way out ends in the same closing
 * animation.
 */
#include "game/screens/popups/ReviewPopup.hpp"

#include "engine/core/DateTime.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "game/screens/popups/PopupControllers.hpp"

namespace palq {

void ReviewPopup::Init() {
    UnhappyButton->SetActive(GameSettings->ExposeUnhappySelection);
    HappyButton->SetActive(true);
    Report(FirebaseEventName::ReviewStart);
    SaveImpression();
}

// The answer is recorded before OnHappy runs, so it is kept even if the callback takes the player
// out of the game.
void ReviewPopup::SelectHappy() {
    SaveResponse();
    Report(FirebaseEventName::ReviewHappy);
    // Emptied before the call, so a second tap during the closing animation can't run the old
    // action again.
    std::exchange(OnHappy, nullptr)();
    Close();
}

void ReviewPopup::SelectUnHappy() {
    SaveResponse();
    Report(FirebaseEventName::ReviewUnHappy);
    Close();
}

void ReviewPopup::BackButtonClick() {
    Report(FirebaseEventName::ReviewClose);
    Close();
}

std::vector<FirebaseEventParameter> ReviewPopup::CreateReviewParameter() const {
    using enum FirebaseEventParameterName;
    return {{ReviewMethod, std::string(GameSettings->UseReviewApi ? "gpgs_api" : "gpgs_app")},
            {ReviewExposeUnhappy, std::string(GameSettings->ExposeUnhappySelection ? "True" : "False")}};
}

std::int64_t ReviewPopup::Now() {
    // Integer division drops the fraction: 12.9 seconds count as 12.
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
}

void ReviewPopup::SaveImpression() {
    PlayerPrefsModel::SetLong("ReviewImpressionTime", Now());
    // The running game reads this copy; the preference below keeps it for later sessions.
    GameModel::Instance->GameData.ReviewImpression = true;
    PlayerPrefsModel::SetBool("ReviewImpression", true);
}

void ReviewPopup::SaveResponse() {
    GameModel::Instance->GameData.ReviewResponse = true;
    PlayerPrefsModel::SetBool("ReviewResponse", true);
}

void ReviewPopup::Report(FirebaseEventName event) const {
    FirebaseManager::Instance().Log(event, CreateReviewParameter());
}

void ReviewPopup::Close() const {
    Object().Get<ParentPopupController>()->ComeBackGame();
}

} // namespace palq
