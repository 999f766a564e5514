/*
 * Starts the lobby and its menu by gathering the buttons below each one, inactive ones included,
 * so that SetControlActivity can later switch them together, and passes scene loads and the player
 * reset on to their singletons when those exist.
 */
#include "slot/lobby/LobbyController.hpp"

#include "engine/core/Log.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/ads/AdsControl.hpp"
#include "toolkit/loading/SceneLoader.hpp"

namespace palq::slot {
namespace {

void SetInteractable(const std::vector<Ref<ui::Button>>& buttons, bool activity) {
    for (const Ref<ui::Button>& button : buttons) {
        // An empty reference is skipped, so one missing button does not keep the rest from being
        // switched.
        if (button) {
            button->SetInteractable(activity);
        }
    }
}

} // namespace

void LoadSlotScene(int scene) {
    if (!toolkit::SceneLoader::Instance) {
        Log::Error("There is no scene loader to load the slot's scene {}", scene);
        return;
    }
    toolkit::SceneLoader::Instance->LoadScene(scene);
}

void LobbyController::OnStart() {
    loadsCounter += 1;
    // The count has already risen, so the visits 3, 6 and 9 pass and the first does not. It rises
    // even while showInterstitial is off.
    if (showInterstitial && loadsCounter % kVisitsPerInterstitial == 0 && toolkit::AdsControl::Instance) {
        toolkit::AdsControl::Instance->ShowInterstitial(&toolkit::AdsControl::StopMusic,
                                                        &toolkit::AdsControl::ResumeMusic);
    }
    buttons = Object().GetAllInChildren<ui::Button>(IncludeInactive::Yes);
}

void LobbyController::SetControlActivity(bool activity) const {
    SetInteractable(buttons, activity);
}

void LobbyMenuController::OnStart() {
    buttons = Object().GetAllInChildren<ui::Button>(IncludeInactive::Yes);
}

void LobbyMenuController::SetControlActivity(bool activity) const {
    SetInteractable(buttons, activity);
}

void LobbyMenuController::ResetPlayer() const {
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->SetDefaultData();
    }
}

} // namespace palq::slot
