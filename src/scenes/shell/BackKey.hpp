#pragma once

#include <map>

#include "engine/scene/Component.hpp"
#include "game/flow/GameStates.hpp"

namespace palq {

/// Gives the Escape key its meaning: the top popup's way back, or else what the application's state makes of it.
class BackKey : public Component {
public:
    /// Asked before the popups: a box that is open over everything closes itself and answers true.
    std::vector<std::function<bool()>> Boxes;
    /// For the popups that are no BasePopup and yet have a way back, by slot.
    std::map<int, Callback<>> InPopup;
    /// While no popup is open.
    std::map<GameStates, Callback<>> InState;

private:
    void OnFrame() override;
    void LeavePopup(int slot);
};

} // namespace palq
