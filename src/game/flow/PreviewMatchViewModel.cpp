/*
 * Starts a preview match on the data set and level from the preview options; the number that comes
 * with the command is ignored. Unlike the world and the tournament, it keeps the move limit as the
 * level gives it.
 */
#include "game/flow/PreviewMatchViewModel.hpp"

#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"

namespace palq {

void PreviewMatchViewModel::OnCreate() {
    MatchFlow::OnCreate();
    // Restart only ends the running match here; the next one begins through StartCommand.
    RestartCommand->RegisterListener({this, &PreviewMatchViewModel::ExitMatch});
    ContinueCommand->RegisterListener({this, &PreviewMatchViewModel::ResumeAfterFail});
}

void PreviewMatchViewModel::BeginMatch(int /*level*/) {
    ClearBoostItems();
    const PreviewDevelopmentOption& preview = DevelopmentSetting->Value().PreviewDevelopmentOption;
    const LevelChoice choice{DevelopmentSetting->DefaultDataLocation(*ApplicationSettings), preview.PreviewDataSetName,
                             preview.PreviewLevelNumber};
    if (LoadLevel(choice)) {
        BoosItemLock->SetValue(AreBoostItemsLocked(choice));
        StartLevel(choice, /*dangerMode=*/false);
    }
}

} // namespace palq
