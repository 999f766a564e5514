#pragma once

#include <memory>
#include <string>

#include "game/flow/GameStates.hpp"
#include "messaging/BaseStateMachine.hpp"

namespace palq {

/// The state of the whole application: loading, the world map, and the matches played from it, from a tournament and
/// from the designer's preview.
class GameStateModel : public BaseStateMachine, public IRuntimeInitialize {
public:
    GameStateModel();
    ~GameStateModel() override;

    /// The states and their transitions in the DOT graph language, for debugging.
    std::string Visualization;

    /// A trigger that is not permitted, and an action that fails, are logged and reported, and never thrown.
    void Fire(GameTriggers trigger);
    void SetEntry(GameStates state, Callback<> action);
    void SetExit(GameStates state, Callback<> action);
    /// True in its sub-states too. Throws for a name that is no state's.
    bool IsInState(std::string_view stateName) const override;

    /// Builds a new machine, without the actions that were added to the old one.
    void RuntimeInitialize() override;
    void RaiseRuntimeInitializeEvent() override;
    void RuntimeFinalize() override {}

private:
    class Machine;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransitioned(GameStates source, GameStates destination);

    std::unique_ptr<Machine> stateMachine;
};

} // namespace palq
