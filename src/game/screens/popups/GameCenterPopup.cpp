/*
 * Opens a Play Games page, signing the player in first if need be. Both buttons hand ShowSignedIn
 * a pointer to the GpgManager method that shows their page. A signed-in player gets the page
 * straight away; for others the pointer travels in the login callback until OnLogin opens it or
 * shows a notice.
 */
#include "game/screens/popups/GameCenterPopup.hpp"

#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "game/screens/popups/NoticePopup.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "services/CloudAuth.hpp"
#include "services/Services.hpp"

namespace palq {

void GameCenterPopup::PopUpSetting() const {
    constexpr int kTextLeaderboards = 0;
    constexpr int kTextAchievements = 1;
    constexpr int kTextTitle = 33;

    // Exactly one group is active, and only that group's labels are filled. A change of login
    // state therefore calls for this method again.
    const bool signedIn = GpgManager::Instance->isLogined();
    Sign_in->SetActive(signedIn);
    Sign_out->SetActive(!signedIn);
    (signedIn ? login_title : logout_title)->Text = LocalizedText(kTextTitle);
    (signedIn ? login_leaderboard : logout_leaderboard)->Text = LocalizedText(kTextLeaderboards);
    (signedIn ? login_achievement : logout_achievement)->Text = LocalizedText(kTextAchievements);
}

void GameCenterPopup::GoToLeaderBoard() {
    ShowSignedIn(&GpgManager::ShowLeaderboardUI);
}

void GameCenterPopup::GotoAhievement() {
    ShowSignedIn(&GpgManager::ShowAchievementsUI);
}

void GameCenterPopup::BackButtonClick() {
    Object().Get<ParentPopupController>()->MoveToBottom();
}

void GameCenterPopup::ShowSignedIn(Page page) {
    GpgManager& playGames = *GpgManager::Instance;
    if (playGames.isLogined()) {
        (playGames.*page)();
        return;
    }
    // Added before the login starts, so that a result that comes at once still finds it.
    playGames.OnLoginEvent.Add({this, [this, page](bool success) { OnLogin(success, page); }});
    playGames.LoginGPGS();
}

void GameCenterPopup::OnLogin(bool success, Page page) const {
    constexpr int kTextSignInFailed = 200005;
    if (!success) {
        ShowNotice(kTextSignInFailed);
        return;
    }
    // Only an anonymous user is connected to Play Games; any other account is left as it is.
    if (const auto user = Services::Auth().CurrentUser(); user && user->isAnonymous) {
        FirebaseManager::Instance().ConnectGooglePlayGames(false);
    }
    // Brings up the signed-in group, which was hidden and without texts until now, before the page
    // opens.
    PopUpSetting();
    (*GpgManager::Instance.*page)();
}

} // namespace palq
