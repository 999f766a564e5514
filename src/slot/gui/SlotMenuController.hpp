#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"

namespace palq::slot {

/// The menu of a machine's scene: back to the lobby, or out of the game. Its buttons follow the machine's controls,
/// which switch them off while the reels turn.
class SlotMenuController : public Component {
public:
    /// The last activity that was set.
    bool ControlActivity = true;

    void SetControlActivity(bool activity);
    void Lobby_Click() const;
    void Quit() const;
    static std::string GetMoneyName(int count);

private:
    void OnStart() override;

    std::vector<Ref<ui::Button>> buttons;
};

} // namespace palq::slot
