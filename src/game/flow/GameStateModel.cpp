/*
 * Keeps the application's state in a state machine and mirrors it in variables that others can
 * watch. Fire passes a trigger to the machine; each transition comes back through OnTransitioned,
 * which updates OldState, State and SuperState by name and then raises PropertyChanged. The graph
 * itself is fixed in the constructor of Machine, and SetEntry and SetExit add the actions to it.
 * The machine exists only after RuntimeInitialize, which OnEnable calls, so triggers and actions
 * have to wait for that.
 */
#include "game/flow/GameStateModel.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/StateMachine.hpp"
#include "engine/core/TypeName.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"

namespace palq {

/// The graph of the application's states.
class GameStateModel::Machine : public StateMachine<GameStates, GameTriggers> {
public:
    Machine() : StateMachine(GameStates::Start) {
        ConfigureStart();
        ConfigureWorld();
        ConfigureTournament();
        ConfigurePreview();
    }

private:
    using enum GameStates;
    using enum GameTriggers;

    /// A state that is left again as soon as its entry has been announced.
    Configuration& PassThrough(GameStates state, GameTriggers trigger, GameStates destination) {
        // The lambda keeps the trigger by value because it runs long after this call has returned.
        // Its Fire is the state machine's own and not GameStateModel::Fire, so this second step
        // does not pass through the logging there.
        return Configure(state).Permit(trigger, destination).OnEntry(Unowned{[this, trigger] { Fire(trigger); }});
    }

    void ConfigureStart() {
        Configure(Start).Permit(Load, Loading);
        // A failed load goes back to Start, where Load is permitted again, so loading can be
        // retried.
        Configure(Loading).Permit(LoadSucceeded, LoadingCompleted).Permit(LoadFailed, Start);
        Configure(LoadingCompleted).Permit(EnterLobby, Lobby).Permit(EnterPreview, Previewing);
        Configure(Lobby).Permit(EnterFirstPlay, FirstPlay).Permit(EnterWorld, World);
        // A first play reaches the world by way of FirstPlay, whose entry fires EnterWorld at
        // once; later plays go there straight from the lobby.
        PassThrough(FirstPlay, EnterWorld, World);
    }

    void ConfigureWorld() {
        Configure(World)
            .Permit(EnterTournament, Tournament)
            .Permit(StartMatch, WorldMatch)
            .Permit(EnterLuckyWheel, LuckyWheel)
            .Permit(EnterEpisode, Episode)
            .Permit(Leave, End)
            .Permit(Quit, End);
        // Episode and LuckyWheel are not sub-states of World, so IsInState("World") is false while
        // either is open. Leave takes them back to World, whereas Leave in World itself goes to
        // End.
        Configure(Episode).Permit(StartMatch, WorldMatch).Permit(Leave, World).Permit(Quit, End);
        Configure(LuckyWheel).Permit(Leave, World).Permit(Quit, End);

        // A continued match has the same ways out as a fresh one, and that includes ContinueMatch,
        // so a match can be continued more than once.
        for (const GameStates playing : {WorldMatch, WorldMatchContinue}) {
            Configure(playing)
                .SubstateOf(World)
                .Permit(ResetMatch, WorldMatchReset)
                .Permit(EndMatch, WorldMatchEnd)
                .Permit(ExitMatch, WorldMatchExit)
                .Permit(ContinueMatch, WorldMatchContinue)
                .Permit(MoveMatch, WorldMatchMove)
                .Permit(EnterLuckyWheel, WorldMatchExitLuckyWheel);
        }
        // The states around a match differ in where they pass on to. EndMatch, for example, leads
        // from WorldMatch to WorldMatchEnd, whose entry fires Leave and so returns to World, while
        // a reset or a move starts WorldMatch again.
        PassThrough(WorldMatchEnd, Leave, World).SubstateOf(World);
        PassThrough(WorldMatchExit, Leave, World).SubstateOf(World);
        PassThrough(WorldMatchReset, StartMatch, WorldMatch).SubstateOf(World);
        PassThrough(WorldMatchMove, StartMatch, WorldMatch).SubstateOf(World);
        // Going to the wheel gives the match up: from LuckyWheel, Leave goes to World and not back
        // to the match.
        PassThrough(WorldMatchExitLuckyWheel, Leave, LuckyWheel).SubstateOf(World);
    }

    void ConfigureTournament() {
        Configure(Tournament).Permit(StartMatch, TournamentMatch).Permit(Leave, World).Permit(Quit, End);
        // There is no continue, reset or move here, so a tournament match can only end or be left,
        // and both lead back to Tournament.
        Configure(TournamentMatch)
            .SubstateOf(Tournament)
            .Permit(EndMatch, TournamentMatchEnd)
            .Permit(ExitMatch, TournamentMatchExit);
        for (const GameStates over : {TournamentMatchEnd, TournamentMatchExit}) {
            PassThrough(over, Leave, Tournament).SubstateOf(Tournament);
        }
    }

    void ConfigurePreview() {
        // Previewing is not a place to rest in: entering it starts a match at once.
        PassThrough(Previewing, StartMatch, PreviewMatch).Permit(Quit, End);
        for (const GameStates playing : {PreviewMatch, PreviewMatchContinue}) {
            Configure(playing)
                .SubstateOf(Previewing)
                .Permit(ResetMatch, PreviewMatchReset)
                .Permit(EndMatch, PreviewMatchEnd)
                .Permit(ContinueMatch, PreviewMatchContinue)
                .Permit(MoveMatch, PreviewMatchMove)
                .Permit(ExitMatch, PreviewMatchExit);
        }
        // Whatever finishes a preview match, the next one starts right away. No trigger leads from
        // the preview to the lobby or the world.
        for (const GameStates over : {PreviewMatchEnd, PreviewMatchExit, PreviewMatchMove, PreviewMatchReset}) {
            PassThrough(over, StartMatch, PreviewMatch).SubstateOf(Previewing);
        }
    }
};

// Both are defined here and not in the header, because destroying the unique_ptr needs the
// complete Machine type.
GameStateModel::GameStateModel() = default;
GameStateModel::~GameStateModel() = default;

// A caller gets no sign that a trigger was refused; one that must know has to look at State
// afterwards.
void GameStateModel::Fire(GameTriggers trigger) {
    Log::Info("GameStateModel:: Trigger: {}", trigger);
    try {
        stateMachine->Fire(trigger);
    } catch (const std::exception& error) {
        // An exception carries no stack trace; its type is the nearest thing.
        const std::string trace = TypeName(typeid(error));
        Log::Error("GameStateModel::Fire::exception trigger: {}, message: {}, trace: {}", trigger, error.what(), trace);
        FirebaseManager::Instance().Log(FirebaseEventName::AppError,
                                        {{FirebaseEventParameterName::Message, std::string(error.what())},
                                         {FirebaseEventParameterName::StackTrace, trace}});
    }
}

void GameStateModel::SetEntry(GameStates state, Callback<> action) {
    stateMachine->Configure(state).OnEntry(std::move(action));
}

void GameStateModel::SetExit(GameStates state, Callback<> action) {
    stateMachine->Configure(state).OnExit(std::move(action));
}

bool GameStateModel::IsInState(std::string_view stateName) const {
    const std::optional<GameStates> state = ParseEnum<GameStates>(stateName);
    if (!state) {
        throw std::invalid_argument(fmt::format("No state is named \"{}\"", stateName));
    }
    return stateMachine->IsInState(*state);
}

void GameStateModel::RuntimeInitialize() {
    // Listeners are dropped together with the old machine, so they have to subscribe again after
    // this call.
    PropertyChanged.Clear();
    Log::Info("GameStateModel:: Initialize");
    stateMachine = std::make_unique<Machine>();
    Visualization = stateMachine->ToDot();
    // Both handlers belong to the new machine and not to this object, so building it again does
    // not make them run twice.
    stateMachine->OnTransitioned.Add({this, &GameStateModel::OnTransitioned});
    stateMachine->OnTransitionCompleted.Add([](GameStates source, GameStates destination) {
        Log::Info("GameStateModel::OnTransitionCompleted: {}->{} ", source, destination);
    });
}

void GameStateModel::RaiseRuntimeInitializeEvent() {
    PropertyChanged(*this, {"State"});
}

void GameStateModel::OnEnable() {
    Log::Info("GameStateModel::OnEnable");
    RuntimeInstances::Register(*this);
    RuntimeInitialize();
    RaiseRuntimeInitializeEvent();
}

void GameStateModel::OnDisable() {
    RuntimeInstances::Unregister(*this);
}

void GameStateModel::OnTransitioned(GameStates source, GameStates destination) {
    Log::Info("GameStateModel::OnTransitioned: {}->{} ", source, destination);
    // The old value has to be copied before State is overwritten.
    OldState->SetValue(State->Value());
    State->SetValue(ToString(destination));

    // SuperState names the state that a sub-state was entered from. World to WorldMatch sets it to
    // "World", because the machine is still in World; WorldMatch to WorldMatchEnd keeps it; the
    // return to World clears it, as the state is then its own. Going on to LuckyWheel clears it
    // too, since that lies outside World.
    if (const std::string& super = SuperState->Value(); super.empty()) {
        if (stateMachine->IsInState(source)) {
            SuperState->SetValue(ToString(source));
        }
    } else if (!IsInState(super) || super == State->Value()) {
        SuperState->SetValue("");
    }
    PropertyChanged(*this, {"State"});
}

} // namespace palq
