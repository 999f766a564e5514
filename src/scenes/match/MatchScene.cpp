/*
 * Puts together the match's part of the scene and connects it to the events that it shares with
 * the rest of the game. Two trees go under the scene's root: `Match` holds the models, and
 * `MatchView` the cameras, the background and the board. The Add functions fill these trees and
 * hand the models their references from the per-run MatchAssets and SettingsAssets, so that each
 * side meets the others at the same events. The Wire functions only register listeners, which look
 * up what they need when an event is raised, not while the scene is built.
 */
#include "scenes/match/MatchScene.hpp"

#include "engine/input/Collider.hpp"
#include "engine/render/Art.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/board/Border.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "scenes/match/BoardParts.hpp"
#include "scenes/match/EffectTemplates.hpp"
#include "scenes/match/LayerTemplates.hpp"
#include "scenes/match/PieceTemplates.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

/// Has a camera of its own, behind the board's, so that it stays as it is when that one zooms.
SceneObject& AddBackground(SceneObject& view) {
    constexpr int kCameraDepth = -1;
    SceneObject& background = theme::AddStage(view, "Background", kCameraDepth).root;
    theme::AddImage(background, "background-1");
    return background;
}

Camera& AddBoardCamera(SceneObject& view) {
    // The camera looks at the board from negative z, so a smaller z is nearer to it: the touch
    // block at -3 covers what lies at 0.
    constexpr Vec3 kInFrontOfTheBoard{0, 0, -20};
    auto& camera = view.AddChild("BoardCamera", kInFrontOfTheBoard).Add<Camera>();
    camera.IsMain = true;
    // Read once, while the scene is built: nothing here passes a later change of the setting on to
    // the camera.
    camera.OrthographicSize = PerRun<SettingsAssets>().Application->Value().CameraSize;
    return camera;
}

SceneObject& AddTouchBlock(SceneObject& view) {
    // In front of every piece and layer, and behind the pieces that the tutorial lifts for the player to touch.
    constexpr Vec3 kPlace{0, 0, -3};
    constexpr Vec2 kSize{20, 20};
    SceneObject& block = view.AddChild("TouchBlock", kPlace);
    block.Add<BoxCollider>(kSize);
    return block;
}

void AddFactories(SceneObject& models) {
    const auto& settings = PerRun<SettingsAssets>();
    models.AddChild("Pool").Add<ObjectPoolSystem>();

    auto& pieces = models.AddChild("Pieces").Add<ItemModel>();
    pieces.ApplicationSettings = settings.Application;
    pieces.GameSettings = settings.Game;
    pieces.Development = settings.Development;
    pieces.List_Item = PieceTemplates();

    // AddGoals gives the same OnGoalMet to the goals. It has to be the one asset in both places,
    // or the spawn indicators would not hear that a goal is met.
    models.AddChild("Layers").Add<PanelModel>().List_Panel = LayerTemplates(PerRun<MatchAssets>().OnGoalMet);
}

void AddGoals(SceneObject& models) {
    auto& goals = models.AddChild("Goals").Add<MissionViewModel>();
    goals.RemoveMissionItemEvent = PerRun<MatchAssets>().OnGoalMet;
    goals.GameSettings = PerRun<SettingsAssets>().Game;
}

MatchModel& AddController(SceneObject& models, SceneObject& view) {
    const auto& assets = PerRun<MatchAssets>();
    const auto& settings = PerRun<SettingsAssets>();
    auto& match = models.AddChild("Controller").Add<MatchModel>();
    match.State = assets.State;
    match.StartEvent = assets.OnStart;
    match.EndEvent = assets.OnEnd;
    match.ChangeStateEvent = assets.OnChangeState;
    match.OnStartStageEvent = assets.OnStartStage;
    match.OnStartBonusTime = assets.OnStartBonusTime;
    match.OnStartBonusBrustItems = assets.OnStartBonusBrustItems;
    match.OnStartDangerModerateLevel = assets.OnDangerModerate;
    match.OnStartDangerHighLevel = assets.OnDangerHigh;
    match.OnStartDangerExtremeLevel = assets.OnDangerExtreme;
    match.ApplicationSettings = settings.Application;
    match.Game = settings.Game;
    match.Development = settings.Development;

    // A board of nine columns leaves half a cell on each side, and lies midway between the HUD's top and the shelf.
    match.DefaultMarginX = MatchDefines::TileWidth / 2;
    match.FieldOffset = -0.1f;

    SceneObject& field = view.AddChild("Field");
    // Inactive on its own account, apart from the view, so opening the match screen does not by
    // itself show the board.
    field.SetActive(false);
    match.GameField = field;
    match.Border = BuildBorder(field, assets.BorderVisible);
    // A child of the view and not of the field, so the field's place and active flag do not affect
    // it.
    match.GameTouchBlock = AddTouchBlock(view);
    match.TileTemplate = CellTemplate();
    return match;
}

void WireScreen(SceneObject& wiring) {
    using enum GameStates;
    const auto& assets = PerRun<MatchAssets>();
    // A new state in which the match is played belongs in this list, and one that leaves it in the
    // next, or this wiring will not open or close the screen for it.
    for (const GameStates playing : {WorldMatch, TournamentMatch, PreviewMatch}) {
        WhenEntering(wiring, playing, Raising(assets.Show));
    }
    for (const GameStates over :
         {WorldMatchEnd, WorldMatchExit, WorldMatchExitLuckyWheel, TournamentMatchEnd, TournamentMatchExit}) {
        WhenEntering(wiring, over, Raising(assets.Hide));
    }
    // The board covers the map for minutes, so what was shown under it gives its memory back once the board is in.
    constexpr float kSecondsToCover = 2;
    When(wiring, assets.Show, [] { Art::DropUnseen(kSecondsToCover); });
}

void WireSounds(SceneObject& wiring) {
    const auto& assets = PerRun<MatchAssets>();
    When(wiring, assets.OnStart, [] {
        // Chosen anew at each start, as the level differs. MatchModel::Instance and its LevelData
        // must be in place before OnStart is raised.
        const bool isHunt = MatchModel::Instance->LevelData->isHunterMission;
        PerRun<SoundAssets>().LoopMusic(isHunt ? "BGM_LevelHunter" : "BGM_Level");
    });
    When(wiring, assets.OnStartBonusTime, [] { PerRun<SoundAssets>().PlaySfx->Raise("JGL_BonusTime"); });
}

} // namespace

MatchParts BuildMatchScene(const GameScene& scene) {
    SceneObject& models = scene.root.AddChild("Match");
    SceneObject& view = scene.root.AddChild("MatchView");
    // Switched off before it has any children, so that nothing is added to an active view during
    // the build.
    view.SetActive(false);
    SceneObject& background = AddBackground(view);
    scene.game.MatchCamera = AddBoardCamera(view);

    AddFactories(models);
    AddGoals(models);
    MatchModel& match = AddController(models, view);
    BuildAbilities(models);

    WireScreen(scene.wiring);
    WireSounds(scene.wiring);
    return {match, view, background};
}

} // namespace palq
