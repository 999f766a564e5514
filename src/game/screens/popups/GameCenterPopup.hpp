#pragma once

#include "engine/ui/Label.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class GpgManager;

/// Leads to the achievements and leaderboards of Play Games, and signs the player in on the way.
class GameCenterPopup : public BasePopup {
public:
    // Set by the scene: one group for a player who is signed in, and one for a player who is not.
    Ref<SceneObject> Sign_in;
    Ref<ui::Label> login_title;
    Ref<ui::Label> login_leaderboard;
    Ref<ui::Label> login_achievement;
    Ref<SceneObject> Sign_out;
    Ref<ui::Label> logout_title;
    Ref<ui::Label> logout_leaderboard;
    Ref<ui::Label> logout_achievement;

    void Init() override { PopUpSetting(); }
    void PopUpSetting() const;
    void GoToLeaderBoard();
    void GotoAhievement();
    void BackButtonClick() override;

private:
    using Page = void (GpgManager::*)();

    void ShowSignedIn(Page page);
    void OnLogin(bool success, Page page) const;
};

} // namespace palq
