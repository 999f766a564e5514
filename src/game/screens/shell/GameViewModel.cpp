/*
 * Drives the application from start to quit through the state machine. OnCreate attaches the
 * commands, the entry actions and the mirrored variables, and OnStart then fires the first
 * trigger. Loading reports back through callbacks that fire the next trigger, while the entries of
 * LoadingCompleted and Lobby choose a way on at once. Entering End closes the session, saves and
 * quits.
 */
#include "game/screens/shell/GameViewModel.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/GameStateModel.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "messaging/Events.hpp"

namespace palq {

void GameViewModel::OnCreate() {
    RegisterCommands();
    PublishStateActions();
    GameStateModel->SetEntry(GameStates::Loading, {this, &GameViewModel::EnterLoading});
    GameStateModel->SetEntry(GameStates::LoadingCompleted, {this, &GameViewModel::EnterLoadingCompleted});
    GameStateModel->SetEntry(GameStates::Lobby, {this, &GameViewModel::EnterLobby});
    GameStateModel->SetEntry(GameStates::End, &GameViewModel::EnterEnd);
    GameStateModel->PropertyChanged.Add({this, &GameViewModel::MirrorState});
    // Called once by hand, so that the variables hold the current state before the first change is
    // announced.
    MirrorState();
}

void GameViewModel::OnStart() {
    // OnCreate must have run by now, since the entry action that begins the loading is set there.
    GameStateModel->Fire(GameTriggers::Load);
}

// Only builds the callback; the trigger is fired each time the callback is called.
Callback<> GameViewModel::Firing(GameTriggers trigger) {
    return {this, [this, trigger] { GameStateModel->Fire(trigger); }};
}

void GameViewModel::RegisterCommands() {
    using enum GameTriggers;
    // The generic parameter lets one helper serve commands with and without a payload. The trigger
    // is fixed here, and a command's number is not passed on with it.
    const auto turnInto = [this](const auto& command, GameTriggers trigger) {
        command->RegisterListener({this, Firing(trigger)});
    };
    turnInto(StartMatchCommand, StartMatch);
    turnInto(EndMatchCommand, EndMatch);
    turnInto(ResetMatchCommand, ResetMatch);
    turnInto(ExitMatchCommand, ExitMatch);
    turnInto(MoveMatchCommand, MoveMatch);
    turnInto(ContinueMatchCommand, ContinueMatch);
    turnInto(QuitCommand, Quit);
    turnInto(EnterTournamentCommand, EnterTournament);
    turnInto(EnterLuckyWheelCommand, EnterLuckyWheel);
    turnInto(EnterEpisodeCommand, EnterEpisode);
    turnInto(LeaveCommand, Leave);
}

void GameViewModel::PublishStateActions() {
    const auto publishing = [this](std::string action) -> Callback<> {
        // The text is captured by value, because the callback runs long after this function's
        // argument is gone.
        return {this, [this, action] {
                    StateAction->SetValue(action);
                    Log::Info("GameViewModel::StateAction: {}", action);
                }};
    };
    for (const GameStates state : EnumValues<GameStates>()) {
        GameStateModel->SetEntry(state, publishing(fmt::format("{0}.Entry", state)));
        GameStateModel->SetExit(state, publishing(fmt::format("{0}.Exit", state)));
    }
}

void GameViewModel::MirrorState() {
    State->SetValue(GameStateModel->State->Value());
    SuperState->SetValue(GameStateModel->SuperState->Value());
    Log::Info("GameViewModel::State: {}, SuperState: {}", State->Value(), SuperState->Value());
}

void GameViewModel::EnterLoading() {
    // All three subscriptions come before LoadData, so progress or an outcome reported during that
    // call is not missed.
    GameModel->OnChangeLoadingRatio.Add({LoadingRatio, &FloatVariable::SetValue});
    GameModel->OnLoadSucceeded.Add(Firing(GameTriggers::LoadSucceeded));
    GameModel->OnLoadFailed.Add(Firing(GameTriggers::LoadFailed));
    GameModel->LoadData();
}

void GameViewModel::EnterLoadingCompleted() {
    FirebaseManager::Instance().StartSessionTime();
    const bool previewing = DevelopmentSetting->Value().DevelopmentMode == DevelopmentMode::PreviewTest;
    // The next trigger is fired from inside the entry action, so this state is merely passed
    // through.
    GameStateModel->Fire(previewing ? GameTriggers::EnterPreview : GameTriggers::EnterLobby);
}

void GameViewModel::EnterLobby() {
    GameStateModel->Fire(GameModel->FirstPlay->Value() ? GameTriggers::EnterFirstPlay : GameTriggers::EnterWorld);
}

void GameViewModel::EnterEnd() {
    FirebaseManager::Instance().DestroyEventHandler();
    FirebaseManager::Instance().EndSessionTime("end");
    // The preferences are written before the engine is asked to quit.
    PlayerPrefsModel::Save();
    Engine::Current().Quit();
}

} // namespace palq
