/*
 * Opens popups from the menu buttons, but only while GameModel's m_isTouch is set. The game
 * services button depends on the platform: Android gets a popup, iOS goes to GameCenterManager,
 * and on others it does nothing.
 */
#include "game/screens/lobby/MenuViewModel.hpp"

#include "game/core/settings/OSSettings.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/account/GameCenterManager.hpp"
#include "game/screens/popups/NoticePopup.hpp"
#include "game/screens/popups/PopupViewModel.hpp"

namespace palq {
namespace {

constexpr int kTextGameCenterSignInFailed = 200006;

void OpenOnTouch(int slot) {
    if (GameModel::Instance->m_isTouch) {
        PopupViewModel::INSTANCE().Open(slot);
    }
}

// Takes the outcome of the login that moveToGameCenter starts, and doesn't look at m_isTouch again
// when it arrives.
void ShowAchievementsIf(bool signedIn) {
    if (signedIn) {
        GameCenterManager::Instance->ShowAchievementsUI();
    } else {
        ShowNotice(kTextGameCenterSignInFailed);
    }
}

} // namespace

void MenuViewModel::moveToShop() const {
    OpenOnTouch(PopupSlot::kShop);
}

void MenuViewModel::moveToOption() const {
    OpenOnTouch(PopupSlot::kOptions);
}

void MenuViewModel::moveToGameQuit() const {
    OpenOnTouch(PopupSlot::kQuit);
}

void MenuViewModel::moveToShare() const {
    OpenOnTouch(PopupSlot::kShare);
}

void MenuViewModel::moveToGameCenter() const {
    const TargetPlatform platform = OSSettings->Value().RuntimePlatform;
    if (platform == TargetPlatform::Android) {
        OpenOnTouch(PopupSlot::kGameServices);
    } else if (platform == TargetPlatform::Ios && GameModel::Instance->m_isTouch) {
        GameCenterManager& gameCenter = *GameCenterManager::Instance;
        if (gameCenter.isLogin()) {
            gameCenter.ShowAchievementsUI();
        } else {
            // Set before LoginGC, so that the handler is in place even if the answer comes at
            // once.
            gameCenter.OnLoginEvent = &ShowAchievementsIf;
            gameCenter.LoginGC();
        }
    }
}

} // namespace palq
