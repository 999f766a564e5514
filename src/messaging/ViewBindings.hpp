#pragma once

#include <string>

#include "engine/core/Log.hpp"
#include "engine/scene/Component.hpp"

/// Components that only carry a designer's notes on how a view is bound. They bind nothing themselves.
namespace palq {

class PropertyBinding : public Component {};

class PropertyBinder : public Component {
public:
    std::string SourceProperty;
    std::string TargetProperty;
};

class CommandBinder : public Component {
public:
    std::string SourceEvent;

    void Raise() {}
};

class EventTrigger : public Component {
public:
    std::string ViewEventName;
    CallbackList<> listener;
};

class TestGameEventListener : public Component {
public:
    std::string ViewEventName;
    CallbackList<> Listeners;
    CallbackList<int> Listeners2;

    void Raise() {}
    void TestMethod(int number) { Log::Debug("{}", number); }
};

} // namespace palq
