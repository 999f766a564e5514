/*
 * Writes the wallet's level progress into its label before the base class refreshes the window.
 */
#include "slot/gui/SlotPopUps.hpp"

#include "slot/player/SlotPlayer.hpp"

namespace palq::slot {

void LevelXP_PU::RefreshWindow() {
    if (SlotPlayer::Instance) {
        // At least four characters, the point included: 7.5 reads "07.5".
        SetTextString(XPValue, fmt::format("{:04.1f}", SlotPlayer::Instance->LevelProgress()));
    }
    PopUpsController::RefreshWindow();
}

} // namespace palq::slot
