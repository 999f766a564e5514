/*
 * Forwards sign-in, achievements and leaderboards to the Game Center service. A sign-in goes from
 * LoginGC through LoginCallBackGPGS, which stores the outcome and hands it to the waiting
 * listener. A request for a saved game opens none: it only runs the loading events around a short
 * wait.
 */
#include "game/platform/account/GameCenterManager.hpp"

#include "engine/core/Log.hpp"
#include "game/platform/account/ServiceReports.hpp"
#include "services/GameServices.hpp"
#include "services/Services.hpp"

namespace palq {

bool GameCenterManager::isLogin() const {
    return Services::GameCenter().IsSignedIn();
}

void GameCenterManager::LoginGC() {
    if (!isLogin()) {
        Services::GameCenter().SignIn(
            {this, [this](SignInStatus status) { LoginCallBackGPGS(status == SignInStatus::Success); }});
    }
}

void GameCenterManager::LoginCallBackGPGS(bool result) {
    StoreLoginOutcome(result);
    Log::Info("{}", result || isLogin() ? "GameCenter Login Successed" : "GameCenter Login faield");
    // Emptied before the call, so a listener that sets OnLoginEvent again for a later sign-in does
    // not have its new callback wiped.
    std::exchange(OnLoginEvent, {})(result);
}

void GameCenterManager::ShowAchievementsUI() {
    Services::GameCenter().ShowAchievements();
}

void GameCenterManager::ShowLeaderboardUI() {
    Services::GameCenter().ShowLeaderboards(std::nullopt);
}

void GameCenterManager::ReportProgress(const std::string& id, float value) {
    PostAchievementProgress(Services::GameCenter(), id, value);
}

void GameCenterManager::ReportScore(const std::string& id, std::int64_t value) {
    PostScore(Services::GameCenter(), id, value);
}

void GameCenterManager::OpenSavedGame(SaveGameType type) {
    StartRoutine(OpenSavedGame_iOS(type));
}

Routine GameCenterManager::OpenSavedGame_iOS(SaveGameType /*type*/) {
    // The shop, the package offer and the ad-free offer: the save that follows a purchase goes unseen.
    constexpr std::array kPurchaseSlots{2, 35, 7};
    constexpr float kWaitSeconds = 0.4f;

    // With slot 2 open the indicator is not started, yet EndLoadingEvent still comes after 0.4
    // seconds; without a CurrentPopupSlot function it starts in any case.
    if (!CurrentPopupSlot || std::ranges::count(kPurchaseSlots, CurrentPopupSlot()) == 0) {
        StartLoadingEvent();
    }
    co_await Seconds(kWaitSeconds);
    EndLoadingEvent();
}

} // namespace palq
