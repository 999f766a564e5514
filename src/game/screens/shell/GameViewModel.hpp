#pragma once

#include "engine/scene/Component.hpp"
#include "game/flow/GameStates.hpp"

namespace palq {

class DevelopmentSetting;
class FloatVariable;
class GameEvent;
class GameModel;
class GameStateModel;
class IntegerVariableEvent;
class StringVariable;

/// The front of the application's state machine: it turns the screens' commands into triggers, and publishes each
/// entry and exit as a text, such as "World.Entry", to which the scene wires the screens.
class GameViewModel : public Component {
public:
    Ref<StringVariable> State;
    Ref<StringVariable> StateAction;
    Ref<StringVariable> SuperState;
    Ref<FloatVariable> LoadingRatio;

    Ref<IntegerVariableEvent> StartMatchCommand;
    Ref<GameEvent> EndMatchCommand;
    Ref<GameEvent> ResetMatchCommand;
    Ref<GameEvent> ExitMatchCommand;
    Ref<IntegerVariableEvent> MoveMatchCommand;
    Ref<GameEvent> ContinueMatchCommand;
    Ref<GameEvent> EnterTournamentCommand;
    Ref<GameEvent> EnterLuckyWheelCommand;
    Ref<GameEvent> EnterEpisodeCommand;
    Ref<GameEvent> LeaveCommand;
    Ref<GameEvent> QuitCommand;

    Ref<palq::GameModel> GameModel;
    Ref<palq::DevelopmentSetting> DevelopmentSetting;
    Ref<palq::GameStateModel> GameStateModel;

private:
    void OnCreate() override;
    void OnStart() override;

    Callback<> Firing(GameTriggers trigger);
    void RegisterCommands();
    void PublishStateActions();
    void MirrorState();

    void EnterLoading();
    void EnterLoadingCompleted();
    void EnterLobby();
    static void EnterEnd();
};

} // namespace palq
