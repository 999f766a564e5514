/*
 * Connects the choices made in the popups to whichever match flow is running. Popups raise the
 * shared events of FlowAssets, and each flow has a routes object whose listeners turn those events
 * into the flow's own commands. Where a choice ends the match, a trigger of the shell follows the
 * command and moves the application on. Entering a match state switches that flow's routes on and
 * the others' off, and then starts the selected level. The three flows share one match model and
 * one set of variables, but each has its own commands.
 */
#include "scenes/flow/FlowScene.hpp"

#include "engine/Engine.hpp"
#include "game/core/boot/WarningPopup.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/PreviewMatchViewModel.hpp"
#include "game/flow/TournamentMatchViewModel.hpp"
#include "game/flow/WorldMatchViewModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/screens/popups/NoticePopup.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "scenes/boot/StartupScenes.hpp"
#include "scenes/flow/MatchPopups.hpp"
#include "scenes/hud/HudScene.hpp"
#include "scenes/map/MapScene.hpp"
#include "scenes/match/MatchScene.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

constexpr int kTextQuit = 37;
constexpr int kTextCannotLoadLevel = 920001;

struct MatchFlowSettings {
    int BoostItemRequireLevel = 0;
    int TriggerEnoughPlayLevel = 0;

    PALQ_JSON_FIELDS(BoostItemRequireLevel, TriggerEnoughPlayLevel)
};

// The flow's object name comes first, so the Start commands of the three flows have different
// names.
template <class Event>
Ref<Event> AddCommand(const MatchFlow& flow, std::string_view name) {
    return Asset::Create<Event>(fmt::format("{}.{}", flow.Object().Name(), name));
}

/// Tells the flow first, so that its match is over before the application moves on.
template <class Trigger>
Callback<> Ending(Ref<IntegerEvent> command, Ref<Trigger> trigger) {
    // Holds both events by Ref, so it does not depend on the builder. The command is raised
    // without a number, unlike Start, which is given the level.
    return Unowned{[command, trigger] {
        command->Raise();
        trigger->Raise();
    }};
}

/// Builds the flows, each with an object for the listeners that send it the popups' events.
class FlowBuilder {
public:
    // Routes is a group of its own, apart from the flows' objects, because starting a match
    // switches its children on and off and must leave the flows themselves alone.
    FlowBuilder(const GameScene& gameScene, MatchModel& controller)
        : scene(gameScene), match(controller), flows(scene.root.AddChild("Flows")), routes(flows.AddChild("Routes")) {}

    void AddWorldFlow();
    void AddPreviewFlow();
    void AddTournamentFlow();

private:
    template <class Flow>
    Flow& AddFlow(GameStates matchState);
    /// Active from the flow's first match until another flow's.
    SceneObject& AddRoutes(MatchFlow& flow, GameStates matchState);
    Callback<> ReturningToMenu() const;

    // BuildMatchFlows keeps the builder as a local, so callbacks that outlast it capture scene
    // objects, Refs or plain values, and never `this`.
    const GameScene& scene;
    MatchModel& match;
    // Has to stay declared before `routes`, which is made from it: members are initialised in this
    // order.
    SceneObject& flows;
    SceneObject& routes;
    const FlowAssets& assets = PerRun<FlowAssets>();
    const ShellAssets& shell = PerRun<ShellAssets>();
};

// Gives a flow what the three kinds have in common. Variables are the same Refs in each flow,
// while commands are created anew, so that raising one addresses a single flow. Runs before
// AddRoutes, which needs the commands to exist.
template <class Flow>
Flow& FlowBuilder::AddFlow(GameStates matchState) {
    const auto& hud = PerRun<HudAssets>();
    const auto& settings = PerRun<SettingsAssets>();
    Flow& flow = flows.AddChild(ToString(matchState)).Add<Flow>();
    flow.MatchState = assets.MatchState;
    flow.PlayLevel = assets.PlayLevel;
    flow.PlayDifficult = assets.PlayDifficult;
    flow.TextScore = hud.TextScore;
    flow.TextPosition = hud.TextPosition;
    flow.TextColor = hud.TextColor;
    flow.BoostItemsSelected = assets.BoostItemsSelected;
    flow.BoostItemCounts = assets.BoostItemCounts;
    flow.BoosItemLock = assets.BoostItemLock;
    flow.BoostItemRequireLevel = assets.BoostItemRequireLevel;
    flow.StartCommand = AddCommand<IntegerEvent>(flow, "Start");
    flow.BoostCompleteCommand = AddCommand<GameEvent>(flow, "BoostComplete");
    flow.EndCommand = AddCommand<IntegerEvent>(flow, "End");
    flow.ExitCommand = AddCommand<IntegerEvent>(flow, "Exit");
    flow.MatchModel = match;
    flow.ApplicationSettings = settings.Application;
    flow.GameSettings = settings.Game;
    flow.DevelopmentSetting = settings.Development;
    return flow;
}

// Connects the choices that all three flows answer. A caller may hang more listeners on the
// returned object, which are then switched together with these.
SceneObject& FlowBuilder::AddRoutes(MatchFlow& flow, GameStates matchState) {
    SceneObject& own = routes.AddChild(ToString(matchState));
    own.SetActive(false);
    When(own, assets.Play, Raising(flow.BoostCompleteCommand));
    When(own, assets.Abandon, Ending(flow.ExitCommand, shell.ExitMatch));
    When(own, assets.LeaveResult, Ending(flow.EndCommand, shell.EndMatch));

    const auto start = [&flow, &own, matchState] {
        // Going from the world map to a tournament, for example, turns the world's routes off and
        // the tournament's on, while the preview's stay off.
        for (const Ref<SceneObject>& any : own.Parent()->Children()) {
            any->SetActive(any == &own);
        }
        // Comes before the start, so that the popups are set for the right kind of match when the
        // level begins. It is written on each entry, so a world match after a tournament puts it
        // back to false.
        PerRun<FlowAssets>().SingleAttempt->SetValue(matchState == GameStates::TournamentMatch);
        // Reads the selected level on entry and not when the scene is built, so the latest
        // selection counts.
        flow.StartCommand->Raise(*PerRun<MapAssets>().SelectLevel);
    };
    // Listens through the scene's wiring and not through `own`, which is inactive at first and is
    // switched on by this very callback.
    WhenEntering(scene.wiring, matchState, {&flow, start});
    return own;
}

// For a level that could not be loaded: raises ExitMatch directly, without the flow's Exit command
// that Abandon sends ahead of it.
Callback<> FlowBuilder::ReturningToMenu() const {
    return [] {
        ShowNotice(kTextCannotLoadLevel);
        PerRun<ShellAssets>().ExitMatch->Raise();
    };
}

// The commands are assigned before the routes are connected, because Ending copies the Ref it is
// given at that moment.
void FlowBuilder::AddWorldFlow() {
    auto& flow = AddFlow<WorldMatchViewModel>(GameStates::WorldMatch);
    flow.BoostToggleCommand = AddCommand<StringEvent>(flow, "BoostToggle");
    flow.BuyBoostItemCommand = AddCommand<StringEvent>(flow, "BuyBoostItem");
    flow.RestartCommand = AddCommand<IntegerEvent>(flow, "Restart");
    flow.NextLevelCommand = AddCommand<IntegerEvent>(flow, "NextLevel");
    flow.ContinueCommand = AddCommand<GameEvent>(flow, "Continue");
    flow.ContinueFreeCommand = AddCommand<GameEvent>(flow, "ContinueFree");
    flow.ContinueAdCommand = AddCommand<GameEvent>(flow, "ContinueAd");
    flow.ContinueGoldCommand = AddCommand<GameEvent>(flow, "ContinueGold");
    flow.TriggerEnoughPlayLevel = assets.TriggerEnoughPlayLevel;
    flow.BoostItemAnimations = BoosterLandingTemplates();
    flow.GameModel = scene.game;
    flow.GameStateModel = shell.States;
    flow.OnLevelLoadFailed.Add(ReturningToMenu());

    SceneObject& own = AddRoutes(flow, GameStates::WorldMatch);
    When(own, assets.ToggleBooster,
         {&flow, [&flow](const std::string& name) { flow.BoostToggleCommand->Raise(name); }});
    When(own, assets.BuyBooster, {&flow, [&flow](const std::string& name) { flow.BuyBoostItemCommand->Raise(name); }});
    When(own, assets.NextLevel, Ending(flow.NextLevelCommand, shell.MoveMatch));
    When(own, assets.LeaveForLuckyWheel, Ending(flow.EndCommand, shell.EnterLuckyWheel));
    When(own, assets.Replay, Ending(flow.RestartCommand, shell.ResetMatch));
    // Continuing stays in the same match, so no trigger of the shell follows. Each way of
    // continuing has its own command here, unlike in the preview.
    When(own, assets.ContinueFree, Raising(flow.ContinueFreeCommand));
    When(own, assets.ContinueForAd, Raising(flow.ContinueAdCommand));
    When(own, assets.ContinueForGold, Raising(flow.ContinueGoldCommand));
}

void FlowBuilder::AddPreviewFlow() {
    auto& flow = AddFlow<PreviewMatchViewModel>(GameStates::PreviewMatch);
    flow.RestartCommand = AddCommand<IntegerEvent>(flow, "Restart");
    flow.ContinueCommand = AddCommand<IntegerEvent>(flow, "Continue");
    // Every way out of a preview's match leads into it again.
    flow.OnLevelLoadFailed.Add([] {
        WarningPopup& warning = *PerRun<StartupAssets>().Warning;
        warning.OnConfirm = [] { Engine::Current().Quit(); };
        warning.Show(LocalizedText(kTextCannotLoadLevel), LocalizedText(kTextQuit));
    });

    SceneObject& own = AddRoutes(flow, GameStates::PreviewMatch);
    // Takes the same way out as LeaveResult, where the world's flow uses MoveMatch to go on.
    When(own, assets.NextLevel, Ending(flow.EndCommand, shell.EndMatch));
    When(own, assets.Replay, Ending(flow.RestartCommand, shell.ResetMatch));
    // The continue popup is filled only after the flows are built, so its controller is looked up
    // when the player accepts, not here.
    const auto goOn = [&flow, &offer = scene.Popup(PopupSlot::kContinue)] {
        flow.ContinueCommand->Raise();
        offer.Get<BannerPopupController>()->MoveToBottom();
    };
    for (const Ref<GameEvent>& accepted : {assets.ContinueFree, assets.ContinueForAd, assets.ContinueForGold}) {
        When(own, accepted, {&flow, goOn});
    }
}

// Has the common routes only: Replay, NextLevel and the three ways of continuing get no answer
// from this flow, in keeping with its single attempt.
void FlowBuilder::AddTournamentFlow() {
    auto& flow = AddFlow<TournamentMatchViewModel>(GameStates::TournamentMatch);
    flow.OnLevelLoadFailed.Add(ReturningToMenu());
    AddRoutes(flow, GameStates::TournamentMatch);
}

} // namespace

FlowAssets::FlowAssets() {
    MatchFlowSettings settings;
    Resources::ReadSettings("MatchFlow", settings);
    // These two are made here and not beside their declarations, because their starting values
    // come from the settings just read.
    BoostItemRequireLevel = MakeVariable<IntegerVariable>("Flow.BoostItemRequireLevel", settings.BoostItemRequireLevel);
    TriggerEnoughPlayLevel = MakeVariable<IntegerVariable>("Flow.EnoughPlayLevel", settings.TriggerEnoughPlayLevel);
    // Fills both lists in the order of kBoosterLooks: MovePlus at index 0, LineCandy at 1,
    // BombDrop at 2. Looking them up by BoostItemType relies on the enum having the same order.
    for (const BoosterLook& booster : kBoosterLooks) {
        BoostItemsSelected.push_back(MakeVariable<BoolVariable>(fmt::format("Flow.Selected.{}", booster.type)));
        BoostItemCounts.push_back(MakeVariable<IntegerVariable>(fmt::format("Flow.Owned.{}", booster.type)));
    }
}

void BuildMatchFlows(const GameScene& scene, const MatchParts& parts) {
    FlowBuilder builder(scene, parts.match);
    builder.AddWorldFlow();
    builder.AddPreviewFlow();
    builder.AddTournamentFlow();

    BuildPreparePopup(scene.Popup(PopupSlot::kPrepare));
    BuildBuyBoosterPopup(scene.Popup(PopupSlot::kBuyBoostItem));
    BuildPausePopup(scene.Popup(PopupSlot::kPause));
    BuildContinuePopup(scene.Popup(PopupSlot::kContinue));
    BuildGameOverPopup(scene.Popup(PopupSlot::kGameOver));
    BuildStageClearPopup(scene.Popup(PopupSlot::kStageClear));
    BuildResultPopup(scene.Popup(PopupSlot::kResult));
}

} // namespace palq
