#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.hpp"
#include "game/flow/GameStates.hpp"

namespace palq {

/// Gives the Escape key its meaning: the top popup's way back, or else what the application's state makes of it.
class BackKey : public Component {
public:
    /// For a box that is open over everything, asked before the popups: while `shown` answers true, the key calls
    /// `close` and goes no further.
    void AddBox(std::function<bool()> shown, std::function<void()> close);
    /// For the popups that are no BasePopup and yet have a way back, by slot.
    std::map<int, Callback<>> InPopup;
    /// While no popup is open.
    std::map<GameStates, Callback<>> InState;

private:
    void OnFrame() override;
    void LeavePopup(int slot);

    /// Each closes its box and answers true if it was open.
    std::vector<std::function<bool()>> boxes;
};

} // namespace palq
