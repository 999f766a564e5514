#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "slot/machine/controls/ControlledMenu.hpp"

namespace palq::slot {

class SlotController;

/// The menu of a machine's scene: back to the lobby, or out of the game. Its buttons, which are all those under it,
/// follow the machine's controls, which switch them off while the reels turn.
class SlotMenuController : public ControlledMenu {
public:
    /// The machine of its scene.
    Ref<SlotController> slot;

    void SetControlActivity(bool activity) override;
    void Lobby_Click() const;
    void Quit() const;
    static std::string GetMoneyName(int count);

private:
    void OnStart() override;

    std::vector<Ref<ui::Button>> buttons;
};

} // namespace palq::slot
