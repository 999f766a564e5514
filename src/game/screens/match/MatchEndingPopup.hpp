#pragma once

#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class GameEvent;
class ParentPopupController;

/// A popup from which the player leaves the match or plays it again. It takes one such choice each time it is shown,
/// and raises that choice's event when it has closed.
class MatchEndingPopup : public BasePopup {
public:
    // Set by the scene.
    Ref<GameEvent> OnRestart;
    Ref<GameEvent> OnExit;

protected:
    /// False when a choice has been made already.
    bool TakeChoice() { return std::exchange(inputEnable, false); }
    /// Slides away, for the world map or the next level.
    void CloseToBottom(Callback<> afterClosing);
    /// Shrinks away, for the same board.
    void CloseToGame(Callback<> afterClosing = {});

    bool inputEnable = true;

private:
    ParentPopupController& Controller() const;
};

} // namespace palq
