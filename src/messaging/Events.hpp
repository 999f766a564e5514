/*
 * Gives each kind of payload its own event class, so that a typed listener can check the class of
 * its event and not just the payload type. Raising and registering come from BaseEvent.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.hpp"
#include "messaging/BaseEvent.hpp"
#include "messaging/Variables.hpp"

/// The kinds of event.
namespace palq {

class SceneObject;

/// A command without a payload. `{event, &GameEvent::Raise}` is a callback that raises it.
class GameEvent : public BaseEvent<Void> {
public:
    // This overload hides the base's Raise, so the call has to be qualified to find the one that
    // takes a payload.
    void Raise() { BaseEvent::Raise(Void{}); }
};

class IntegerEvent : public BaseEvent<int> {
public:
    using BaseEvent::Raise;
    // Passes on the value held at this moment. Without the using-declaration this overload would
    // hide the base's Raise, which it calls.
    void Raise(const IntegerVariable& variable) { Raise(variable.Value()); }
};

class LongEvent : public BaseEvent<std::int64_t> {
public:
    using BaseEvent::Raise;
    void Raise(const LongVariable& variable) { Raise(variable.Value()); }
};

class BoolEvent : public BaseEvent<bool> {};
class FloatEvent : public BaseEvent<float> {};
class StringEvent : public BaseEvent<std::string> {};
class Vector2Event : public BaseEvent<Vec2> {};
class SceneObjectEvent : public BaseEvent<Ref<SceneObject>> {};
// The payload refers to the variable itself, so a listener reads its current value, which may have
// changed since the raise.
class BoolVariableEvent : public BaseEvent<Ref<BoolVariable>> {};
class IntegerVariableEvent : public BaseEvent<Ref<IntegerVariable>> {};
class LongVariableEvent : public BaseEvent<Ref<LongVariable>> {};
class StringVariableEvent : public BaseEvent<Ref<StringVariable>> {};
class GameEventVariableEvent : public BaseEvent<Ref<GameEventVariable>> {};

} // namespace palq
