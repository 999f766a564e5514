/*
 * Creates the game model and the front of the state machine, and links both to the shared assets.
 * AddGameModel runs while the GameScene is still being put together; BuildShell runs afterwards,
 * since it needs the model and the popup manager from it. ConnectPlatform then gives the store,
 * cloud save, Game Center and ads small functions through which they ask for or change game data,
 * so they need not know the scene.
 */
#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/boot/WarningPopup.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/account/GameCenterManager.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/store/InAppPurchaser.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "game/screens/shell/CameraViewModel.hpp"
#include "game/screens/shell/GameViewModel.hpp"
#include "scenes/boot/StartupScenes.hpp"
#include "scenes/platform/PlatformAssets.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/ShellParts.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

constexpr int kTextCannotLoad = 900001;
constexpr int kTextQuit = 900002;

// The texts are looked up when loading fails, not when the scene is built. Confirming the warning
// quits the application.
void TellThatLoadingFailed() {
    WarningPopup& warning = *PerRun<StartupAssets>().Warning;
    warning.OnConfirm = [] { Engine::Current().Quit(); };
    warning.Show(LocalizedText(kTextCannotLoad), LocalizedText(kTextQuit));
}

void ConnectPlatform(const GameScene& scene) {
    const auto& platform = PerRun<PlatformAssets>();
    // The functions below outlive the GameScene, which is a local of BuildGameScene. They
    // therefore capture these references by value and not `scene`.
    const Ref game = scene.game;
    const Ref popups = scene.popups;

    InAppPurchaser::Grants& grant = platform.Purchaser->Grant;
    // Answers false when the game model is gone, and also as long as UsableMaxLevel is 0.
    grant.IsReady = [game] { return game && game->UsableMaxLevel > 0; };
    grant.AdsFree = {game, [game] { game->SetActiveAd(false); }};
    grant.IsSuperSaleTime = [] { return TimeSystem::Instance().SuperSaleTime; };

    GpgManager::GameLinks& cloud = platform.PlayGames->Game;
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // caller would not be working on the model's own record.
    cloud.CurrentRecord = [game]() -> GameData& { return game->GameData; };
    cloud.SetGameData = {game, &GameModel::SetGameData};
    cloud.LoadGameSettings = {game, &GameModel::LoadGameSettings};

    platform.GameCenter->CurrentPopupSlot = [popups] { return popups->popup_index; };
    platform.Ads->CountClosedInterstitial = {popups, [popups] { ++popups->AutoImpressionAdsClosedCount; }};
    // Both events drive the loading overlay, which takes ShowLoading as its command: it is raised
    // with true when a cloud save starts and with false when it ends.
    When(scene.wiring, platform.OnCloudSaveStarted, [] { PerRun<ShellAssets>().ShowLoading->Raise(true); });
    When(scene.wiring, platform.OnCloudSaveEnded, [] { PerRun<ShellAssets>().ShowLoading->Raise(false); });
}

} // namespace

GameModel& AddGameModel(SceneObject& models, SceneObject& stage) {
    const auto& shell = PerRun<ShellAssets>();
    const auto& settings = PerRun<SettingsAssets>();
    auto& game = models.AddChild("GameModel").Add<GameModel>();
    // The model gets references to the shared variables, not values, so whoever else holds the
    // same variable sees what the model writes to it.
    game.AdFree = shell.AdFree;
    game.MyGamesBanner = shell.MyGamesBanner;
    game.FirstPlay = shell.FirstPlay;
    game.Gold = shell.Gold;
    game.Star = shell.Star;
    game.UseNativeAd = shell.UseNativeAd;
    game.SetGoldEvent = shell.SetGold;
    game.Development = settings.Development;
    game.GameSettings = settings.Game;
    game.ApplicationSettings = settings.Application;
    game.GpgsSetting = settings.PlayGames;
    game.GameCenterSetting = settings.GameCenter;
    // The stage object has to lie inside a Stage at this point, because the camera is taken from
    // there without a check.
    game.UICamera = stage.GetInParents<Stage>()->Camera;
    return game;
}

void BuildShell(const GameScene& scene) {
    const auto& shell = PerRun<ShellAssets>();
    SceneObject& object = scene.root.AddChild("Shell");
    object.Add<CameraViewModel>().SetActiveCameraInputCommand = shell.SetInputActive;

    // The commands and variables are the shared ones from ShellAssets. A screen that raises one of
    // these events thus reaches this component without knowing it.
    auto& front = object.Add<GameViewModel>();
    front.State = shell.State;
    front.StateAction = shell.StateAction;
    front.SuperState = shell.SuperState;
    front.LoadingRatio = shell.LoadingRatio;
    front.StartMatchCommand = shell.StartMatch;
    front.EndMatchCommand = shell.EndMatch;
    front.ResetMatchCommand = shell.ResetMatch;
    front.ExitMatchCommand = shell.ExitMatch;
    front.MoveMatchCommand = shell.MoveMatch;
    front.ContinueMatchCommand = shell.ContinueMatch;
    front.EnterTournamentCommand = shell.EnterTournament;
    front.EnterLuckyWheelCommand = shell.EnterLuckyWheel;
    front.EnterEpisodeCommand = shell.EnterEpisode;
    front.LeaveCommand = shell.Leave;
    front.QuitCommand = shell.Quit;
    front.GameModel = scene.game;
    front.DevelopmentSetting = PerRun<SettingsAssets>().Development;
    front.GameStateModel = shell.States;

    ConnectPlatform(scene);
    scene.game.OnLoadFailed.Add(&TellThatLoadingFailed);
    // AddPopupManager gave the manager this same event as its StartCommand, so the popups are
    // started by entering LoadingCompleted.
    WhenEntering(scene.wiring, GameStates::LoadingCompleted, Raising(PerRun<PopupAssets>().Start));
}

} // namespace palq
