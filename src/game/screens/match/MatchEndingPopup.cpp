/*
 * Adds the caller's callback to the controller's OnClose list before the closing move starts, so
 * that it is in place by the time the popup has closed.
 */
#include "game/screens/match/MatchEndingPopup.hpp"

#include "game/screens/popups/PopupControllers.hpp"

namespace palq {

void MatchEndingPopup::CloseToBottom(Callback<> afterClosing) {
    Controller().OnClose.Add(std::move(afterClosing));
    Controller().MoveToBottom();
}

void MatchEndingPopup::CloseToGame(Callback<> afterClosing) {
    Controller().OnClose.Add(std::move(afterClosing));
    Controller().ComeBackGame();
}

ParentPopupController& MatchEndingPopup::Controller() const {
    return *Object().Get<ParentPopupController>();
}

} // namespace palq
