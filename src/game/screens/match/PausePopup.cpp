/*
 * Runs the pause menu: sound switches, restart and quit. Each switch changes its setting, redraws
 * both icons from the stored preferences and then raises an event with the new state. Restart and
 * quit draw on the same single choice, so whichever comes first shuts out the other until Init
 * runs again.
 */
#include "game/screens/match/PausePopup.hpp"

#include "game/core/level/LevelData.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "game/screens/popups/SoundSwitches.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

constexpr int kTextQuit = 37;
constexpr int kTextTitle = 54;
constexpr int kTextResume = 55;
constexpr int kTextReplay = 204;

constexpr std::string_view kEffectsKey = "isSfx";
constexpr std::string_view kMusicKey = "isMusic";

} // namespace

void PausePopup::Init() {
    title->Text = LocalizedText(kTextTitle);
    resume->Text = LocalizedText(kTextResume);
    gameinfo->Text = LocalizedText(kTextReplay);
    quit->Text = LocalizedText(kTextQuit);
    // Popups are reused, so the choice spent in the last showing is given back; otherwise restart
    // and quit would stay dead.
    inputEnable = true;
    optionchk();
}

void PausePopup::optionchk() {
    // Both settings default to true, so a player who has never touched a switch sees the icons for
    // on.
    effect_off->SetSpriteName(PlayerPrefsModel::GetBool(kEffectsKey, true) ? SoundOnSpriteName : SoundOffSpriteName);
    bgsound_off->SetSpriteName(PlayerPrefsModel::GetBool(kMusicKey, true) ? BGMOnSpriteName : BGMOffSpriteName);
}

void PausePopup::EffectSoundSetting() {
    const bool on = SwitchEffects();
    optionchk();
    OnToggleSFX->Raise(on);
}

void PausePopup::BGSoundSetting() {
    if (SoundSystemImpl::Instance().isFading) {
        return;
    }
    const bool on = SwitchMusic();
    // Has to follow the switch, because the icons are read back from the preferences and not from
    // the result.
    optionchk();
    (MatchModel::Instance->LevelData->isHunterMission ? OnToggleMusicWhichExistHunter : OnToggleMusic)->Raise(on);
}

void PausePopup::RestartGame() {
    if (TakeChoice()) {
        CloseToGame({OnRestart, &GameEvent::Raise});
    }
}

void PausePopup::QuitClick() {
    if (TakeChoice()) {
        // Comes before the closing move, whereas OnExit is raised only once the popup has closed.
        PopupViewModel::INSTANCE().ShowAds();
        CloseToBottom({OnExit, &GameEvent::Raise});
    }
}

// Tied to the disabling of the component and not to a button, so resume, restart and quit need no
// banner code of their own.
void PausePopup::OnDisable() {
    // Either may be gone when the application ends. Where levels have no banner, one would cover the HUD.
    const Ref<GameModel> game = GameModel::Instance;
    if (game && AdSystem::Instance && !game->GameData.IsAdsFree && game->GameSettings->BannerAdOptionsInLevel.Use) {
        AdSystem::Instance->Show(AdSystem::AdType::Banner, "PausePopup");
    }
}

} // namespace palq
