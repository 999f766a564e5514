#pragma once

#include "game/screens/match/MatchEndingPopup.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {

/// Follows a continue that was turned down: the player tries again or goes back.
class GameOverPopup : public MatchEndingPopup {
public:
    void Init() override { inputEnable = true; }

    void RestartMatch() {
        if (TakeChoice()) {
            CloseToGame({OnRestart, &GameEvent::Raise});
        }
    }

    void BackButtonClick() override {
        if (TakeChoice()) {
            PopupViewModel::INSTANCE().ShowAds();
            CloseToBottom({OnExit, &GameEvent::Raise});
        }
    }

private:
    // The popup manager initialises nothing in this popup's slot.
    void OnEnable() override { Init(); }
};

} // namespace palq
