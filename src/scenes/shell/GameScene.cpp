/*
 * Puts the whole game together under one root object. The models are made first, the GameScene
 * handed to the builders holds references to them, and each builder then adds its own part to the
 * tree. Nothing is returned: the objects stay alive in the tree, while the GameScene itself is
 * gone when building ends.
 */
#include "scenes/shell/GameScene.hpp"

#include "game/screens/popups/PopupViewModel.hpp"
#include "scenes/devtools/DevTools.hpp"
#include "scenes/economy/HardPackageScene.hpp"
#include "scenes/economy/HotTimeScene.hpp"
#include "scenes/economy/LuckyWheelScene.hpp"
#include "scenes/economy/RewardOffersScene.hpp"
#include "scenes/economy/ShopScene.hpp"
#include "scenes/economy/TournamentScene.hpp"
#include "scenes/flow/FlowScene.hpp"
#include "scenes/hud/HudScene.hpp"
#include "scenes/lobby/LobbyScene.hpp"
#include "scenes/map/MapScene.hpp"
#include "scenes/match/MatchScene.hpp"
#include "scenes/popups/MenuPopups.hpp"
#include "scenes/popups/MessageBoxes.hpp"
#include "scenes/popups/NoticeScene.hpp"
#include "scenes/shell/BackKey.hpp"
#include "scenes/shell/ShellParts.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {

SceneObject& GameScene::AddScreen(std::string name, int depth) const {
    return theme::AddPanel(ui, std::move(name), depth).Object();
}

// AddPopupManager fills the list with one object for each slot from 0 up to kCount - 1, so the
// slot number is the index.
SceneObject& GameScene::Popup(int slot) const {
    return *popups.popup_list.at(slot);
}

void BuildGameScene(SceneObject& root) {
    constexpr int kScreensCameraDepth = 10;

    // The models come first in the tree, so that they exist when the screens are created.
    SceneObject& models = root.AddChild("Models");
    SceneObject& wiring = root.AddChild("Wiring");
    SceneObject& stage = theme::AddStage(root, "Screens", kScreensCameraDepth).root;
    // A braced list is evaluated from left to right, so the game model is added before the popup
    // manager.
    const GameScene scene{
        root, stage, wiring, AddGameModel(models, stage), AddPopupManager(models, stage), wiring.Add<BackKey>()};

    BuildShell(scene);
    // The HUD, the match flows and the reward offers take parts of the match, so it has to be
    // built before them.
    const MatchParts match = BuildMatchScene(scene);
    BuildHud(scene, match);
    BuildMatchFlows(scene, match);
    BuildWorldMap(scene);
    BuildLobby(scene);
    BuildLuckyWheel(scene);
    BuildTournament(scene);
    BuildShops(scene);
    BuildNotices(scene);
    BuildMenuPopups(scene);
    BuildMessageBoxes(scene);
    BuildHotTime(scene);
    BuildHardPackage(scene);
    BuildRewardOffers(scene, match.match);
    BuildTitleScreen(scene);
    BuildLoadingOverlay(scene);
    BuildDevTools(scene);
}

} // namespace palq
