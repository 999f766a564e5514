#pragma once

#include <string>
#include <type_traits>

#include "game/flow/GameStates.hpp"
#include "messaging/EventListeners.hpp"

/// Short ways to put listeners and triggers on an object. They answer in the order in which they were made, as long as
/// the object is active.
namespace palq {

template <class Event>
void When(SceneObject& object, const Ref<Event>& event, typename Event::Listener response) {
    auto& listener = object.Add<BaseEventListener<decltype(Event::Variable)>>();
    listener.Event = event;
    listener.Response.Add(std::move(response));
}

/// For a response that was made without the event's payload in mind.
template <class Event, std::same_as<Callback<>> Response>
void When(SceneObject& object, const Ref<Event>& event, Response response) {
    When(object, event, typename Event::Listener(Unowned{std::move(response)}));
}

/// Each time that text is written to the variable.
void WhenText(SceneObject& object, const Ref<StringVariable>& variable, std::string text, Callback<> response);

/// The entry and exit of a state. A move between a state and its sub-state neither leaves nor enters the outer one.
void WhenEntering(SceneObject& object, GameStates state, Callback<> response);
void WhenLeaving(SceneObject& object, GameStates state, Callback<> response);
/// Each time the state becomes the current one, even on return from a sub-state, and before its entry.
void WhenStateIs(SceneObject& object, GameStates state, Callback<> response);

inline Callback<> Raising(const Ref<GameEvent>& event) {
    return {event, &GameEvent::Raise};
}

} // namespace palq
