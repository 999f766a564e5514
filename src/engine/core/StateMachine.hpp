#pragma once

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Callback.hpp"
#include "engine/core/Enum.hpp"

namespace palq {

/// A state machine whose states may lie in one another, and which finishes one transition before it begins the next.
///
///     machine.Configure(Door::Locked).SubstateOf(Door::Shut).Permit(Key::Turn, Door::Shut).OnEntry({this,
///     &Hall::Click});
///
/// A transition leaves the states that the destination does not lie in, innermost first, and enters those that the
/// source did not lie in, outermost first. So a move between a state and one of its sub-states, either way, neither
/// leaves nor enters the outer one. A move from a state to itself leaves and enters it.
template <NamedEnum StateId, NamedEnum Trigger>
class StateMachine {
public:
    class Configuration {
    public:
        explicit Configuration(StateId state) : id(state) {}

        Configuration& Permit(Trigger trigger, StateId destination) {
            destinations[trigger] = destination;
            return *this;
        }
        /// It then takes every trigger of `state` that it does not permit itself.
        Configuration& SubstateOf(StateId state) {
            super = state;
            return *this;
        }
        Configuration& OnEntry(Callback<> action) {
            entry.Add(std::move(action));
            return *this;
        }
        Configuration& OnExit(Callback<> action) {
            exit.Add(std::move(action));
            return *this;
        }

    private:
        friend class StateMachine;

        StateId id;
        std::optional<StateId> super;
        std::map<Trigger, StateId> destinations;
        CallbackList<> entry;
        CallbackList<> exit;
    };

    explicit StateMachine(StateId initial) : current(initial) {}

    /// With the source and the destination: once the state is the destination, before its entry actions.
    CallbackList<StateId, StateId> OnTransitioned;
    /// After the entry actions.
    CallbackList<StateId, StateId> OnTransitionCompleted;

    Configuration& Configure(StateId state) { return states.try_emplace(state, state).first->second; }

    StateId State() const { return current; }
    /// True in its sub-states too.
    bool IsInState(StateId state) const { return Holds(Lineage(current), state); }

    /// From inside a transition, the trigger is queued. One that is not permitted throws and changes nothing; an
    /// action that throws ends its transition where it is. Either way the queue is run to its end, and the outermost
    /// call then throws the first failure.
    void Fire(Trigger trigger) {
        queue.push_back(trigger);
        if (queue.size() > 1) {
            return;
        }
        std::exception_ptr failure;
        for (; !queue.empty(); queue.pop_front()) {
            try {
                Follow(queue.front());
            } catch (...) {
                failure = failure ? failure : std::current_exception();
            }
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

    /// The states and transitions in the DOT graph language; a dashed edge leads to a super-state.
    std::string ToDot() const {
        std::string text = "digraph {\n";
        for (const auto& [id, state] : states) {
            text += fmt::format("  \"{}\";\n", id);
            if (state.super) {
                text += fmt::format("  \"{}\" -> \"{}\" [style=dashed];\n", id, *state.super);
            }
            for (const auto& [trigger, destination] : state.destinations) {
                text += fmt::format("  \"{}\" -> \"{}\" [label=\"{}\"];\n", id, destination, trigger);
            }
        }
        return text + "}\n";
    }

private:
    using States = std::vector<StateId>;

    static bool Holds(const States& list, StateId state) { return std::ranges::find(list, state) != list.end(); }

    /// The state and those that it lies in, innermost first.
    States Lineage(StateId state) const {
        States lineage;
        for (std::optional<StateId> next = state; next && !Holds(lineage, *next);) {
            lineage.push_back(*next);
            const auto found = states.find(*next);
            next = found != states.end() ? found->second.super : std::nullopt;
        }
        return lineage;
    }

    void Follow(Trigger trigger) {
        for (const StateId handler : Lineage(current)) {
            const auto& destinations = Configure(handler).destinations;
            if (const auto found = destinations.find(trigger); found != destinations.end()) {
                MoveTo(found->second, found->second == handler || found->second == current);
                return;
            }
        }
        throw std::logic_error(fmt::format("The trigger {} is not permitted in the state {}", trigger, current));
    }

    void MoveTo(StateId destination, bool reenters) {
        const StateId source = current;
        const States left = Lineage(source);
        const States entered = Lineage(destination);
        const auto changes = [&](StateId state, const States& otherSide) {
            return !Holds(otherSide, state) || (reenters && state == destination);
        };

        for (const StateId state : left) {
            if (changes(state, entered)) {
                Configure(state).exit();
            }
        }
        current = destination;
        OnTransitioned(source, destination);
        for (auto state = entered.rbegin(); state != entered.rend(); ++state) {
            if (changes(*state, left)) {
                Configure(*state).entry();
            }
        }
        OnTransitionCompleted(source, destination);
    }

    StateId current;
    std::map<StateId, Configuration> states;
    /// Its first is the trigger that is being followed.
    std::deque<Trigger> queue;
};

} // namespace palq
