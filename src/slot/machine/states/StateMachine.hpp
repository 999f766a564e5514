#pragma once

#include <string>

#include "engine/core/Ref.hpp"

namespace palq::slot {

template <class T>
class StateMachine;

/// One state of an owner's machine. A composite state keeps its active inner state in subState.
template <class T>
class State : public Referable {
public:
    State(T& owner, StateMachine<T>& machine) : stateObject(owner), stateMachine(machine) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    virtual void EnterFrom(State* /*oldState*/) {}
    virtual void HandleInput() {}
    virtual void LogicUpdate() {}
    virtual void PhysicsUpdate() {}
    virtual void ExitTo(State* /*newState*/) {}
    void DisplayOnUI() {}
    /// Its name, for the log.
    virtual std::string ToString() const { return "State"; }

    State* SubState() const { return subState; }

protected:
    T& stateObject;
    StateMachine<T>& stateMachine;
    bool dLog = true;
    State* subState = nullptr;
};

/// Moves its owner from state to state. A change made while a state is entered nests: the state entered last is then
/// the current one.
template <class T>
class StateMachine {
public:
    State<T>* CurrentState() const { return currentState; }

    void Initialize(State<T>& startingState) {
        currentState = &startingState;
        startingState.EnterFrom(nullptr);
    }

    void ChangeState(State<T>& newState) {
        State<T>* const old = currentState;
        if (old) {
            old->ExitTo(&newState);
        }
        currentState = &newState;
        newState.EnterFrom(old);
    }

private:
    State<T>* currentState = nullptr;
};

} // namespace palq::slot
