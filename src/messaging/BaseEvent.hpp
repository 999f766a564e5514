#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Callback.hpp"
#include "engine/core/Log.hpp"
#include "messaging/RuntimeInstances.hpp"

namespace palq {

/// The payload of an event that carries nothing.
struct Void {};

/// A named command or notification that anyone who holds it can raise or listen to.
template <class T>
class BaseEvent : public Asset, public IRuntimeInitialize {
public:
    using Listener = Callback<T>;

    /// The payload of the latest raise.
    T Variable{};

    /// Walks the live list: a listener added during the raise is called in it, and one that removes itself makes the
    /// next miss it. An exception ends the raise and reaches the caller.
    void Raise(T value) {
        Log::Debug("BaseEvent::Raise: {}", Name());
        Variable = value;
        const RaiseInProgress raising(raises);
        for (std::size_t index = 0; index < eventListener.size(); ++index) {
            eventListener[index](value);
        }
    }
    /// Raises the latest payload again.
    void Raise() { Raise(Variable); }

    /// Does nothing when an equal listener is registered already.
    void RegisterListener(Listener listener) {
        if (raises == 0) {
            std::erase_if(eventListener, std::logical_not());
        }
        if (std::ranges::find(eventListener, listener) == eventListener.end()) {
            eventListener.push_back(std::move(listener));
        }
    }
    void UnregisterListener(const Listener& listener) { std::erase(eventListener, listener); }
    void UnregisterAllListeners() { eventListener.clear(); }
    /// Leaves out those whose receiver is gone.
    int RegisterListenersCount() const {
        return static_cast<int>(std::ranges::count_if(eventListener, &Listener::operator bool));
    }

    void RuntimeInitialize() final {}
    void RaiseRuntimeInitializeEvent() final {}
    void RuntimeFinalize() final { UnregisterAllListeners(); }

private:
    /// While one exists, the listeners that are gone keep their places.
    struct RaiseInProgress {
        explicit RaiseInProgress(int& counter) : count(++counter) {}
        RaiseInProgress(const RaiseInProgress&) = delete;
        ~RaiseInProgress() { --count; }

        int& count;
    };

    void OnEnable() override { RuntimeInstances::Register(*this); }
    void OnDisable() override {
        RuntimeInstances::Unregister(*this);
        RuntimeFinalize();
    }

    std::vector<Listener> eventListener;
    int raises = 0;
};

} // namespace palq
