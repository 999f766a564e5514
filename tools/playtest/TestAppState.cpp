/*
 * Builds the JSON snapshot that a playtest reads to see where the game stands. State writes the
 * general fields first, then adds those of the game and of the slot only if their instances exist,
 * and the match last. The order matters, because the helpers share one object: AddPlayer replaces
 * the state name and the popup list written before it, and AddSlotPlayer appends to that list.
 */
#include "engine/input/Pointer.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/map/GoldBoxItem.hpp"
#include "game/screens/map/ScrollStageItem.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "playtest/TestApp.hpp"
#include "playtest/match/MatchPicture.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/windows/GuiController.hpp"

namespace palq {
namespace {

Json Buttons() {
    Json names = Json::Array();
    for (const TapTarget& target : Pointer::TapTargets()) {
        // Other targets are left out of the list, though TestApp::Tap still finds them by name, as
        // it searches all of them.
        if (target.isWidget) {
            names.Append(target.name);
        }
    }
    return names;
}

Json OpenPopups() {
    const PopupViewModel& popups = PopupViewModel::INSTANCE();
    Json names = Json::Array();
    // The stack holds keys into popup_list, so the names come out in stack order.
    for (const int slot : popups.popup_stack) {
        names.Append(popups.popup_list.at(slot)->Name());
    }
    return names;
}

void AddPlayer(Json& state, const GameModel& game) {
    // Replaces the name of the active scene, which State wrote, with the shell's own state.
    state["state"] = PerRun<ShellAssets>().State->Value();
    state["popups"] = OpenPopups();
    state["gold"] = game.GameData.MyGold;
    state["stars"] = game.GameData.MyStar;
    state["currentLevel"] = game.GameData.CurrentLevel;
    state["powerItems"] = ToJsonValue(game.GameData.MyPowerItemCounts);
    state["boosters"] = ToJsonValue(game.GameData.MyBoostItemCounts);
    state["adFree"] = game.GameData.IsAdsFree;
    state["touch"] = game.m_isTouch;
    state["effects"] = SoundSystemImpl::Instance().isSfx;
    state["music"] = SoundSystemImpl::Instance().isMusic;
}

void AddMap(Json& state, const WorldMapViewModel& map) {
    state["episode"] = map.currentSelectedEpisode;
    state["selectLevel"] = map.SelectLevel->Value();
    for (const Ref<ScrollStageItem>& button : map.TotalStageList) {
        // Buttons whose background is hidden are skipped, so nothing is written under "stages"
        // when none is visible.
        if (button->StageBG->IsVisible()) {
            Json stage;
            stage["look"] = button->StageBG->SpriteName();
            stage["stars"] = button->acquiredStar();
            stage["marked"] = static_cast<bool>(button->BGRoot->Find("StageMarker"));
            stage["goldBox"] = static_cast<bool>(button->Object().GetInChildren<GoldBoxItem>());
            // Keyed by the text on the button and not by its position in the list; a second button
            // with the same text would replace the first.
            state["stages"][button->stageNumberLabel->Text] = stage;
        }
    }
}

/// The slot's wallet, and its windows by the names of their templates.
void AddSlotPlayer(Json& state, const slot::SlotPlayer& wallet) {
    state["coins"] = wallet.Coins();
    state["level"] = wallet.Level();
    state["levelProgress"] = wallet.LevelProgress();
    if (toolkit::GuiController::Instance) {
        for (const Ref<toolkit::PopUpsController>& window : toolkit::GuiController::Instance->GetAllPopUps()) {
            // Needs the array that State has already put there.
            state["popups"].Append(window->Object().Name());
        }
    }
}

} // namespace

Json TestApp::State() const {
    Json state;
    state["state"] = Scenes::ActiveName();
    // Set even when no game exists, so that readers find a list and AddSlotPlayer has one to
    // extend.
    state["popups"] = Json::Array();
    state["buttons"] = Buttons();
    state["labels"] = ToJsonValue(ui::Label::VisibleTexts());
    state["quit"] = HasQuit();
    if (GameModel::Instance) {
        AddPlayer(state, *GameModel::Instance);
        AddMap(state, *WorldMapViewModel::Instance());
    }
    if (slot::SlotPlayer::Instance) {
        AddSlotPlayer(state, *slot::SlotPlayer::Instance);
    }
    AddMatchState(state);
    return state;
}

} // namespace palq
