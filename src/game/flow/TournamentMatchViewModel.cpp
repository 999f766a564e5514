/*
 * Starts the tournament match on the fixed kLevel, whatever number the command carries, with
 * boosters cleared and locked and the move limit scaled by the settings.
 */
#include "game/flow/TournamentMatchViewModel.hpp"

#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/GameSettings.hpp"

namespace palq {

void TournamentMatchViewModel::BeginMatch(int /*level*/) {
    ClearBoostItems();
    BoosItemLock->SetValue(true);
    const LevelChoice choice{ApplicationSettings->FindDataLocation("Default"), GameSettings->DataSetName, kLevel};
    if (LoadLevel(choice)) {
        ScaleMoveLimit();
        StartLevel(choice, /*dangerMode=*/false);
    }
}

} // namespace palq
