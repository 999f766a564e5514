#pragma once

#include <unordered_set>

namespace palq {

/// How every variable, event and state machine starts up and lets go of its subscribers.
class IRuntimeInitialize {
public:
    /// Computes the start state.
    virtual void RuntimeInitialize() = 0;
    /// Announces the start state to subscribers.
    virtual void RaiseRuntimeInitializeEvent() = 0;
    /// Drops everything that ties the asset to its subscribers.
    virtual void RuntimeFinalize() = 0;

protected:
    ~IRuntimeInitialize() = default;
};

/// The variables, events and state machines that are enabled now.
class RuntimeInstances {
public:
    using Set = std::unordered_set<IRuntimeInitialize*>;

    static void Register(IRuntimeInitialize& instance);
    static void Unregister(IRuntimeInitialize& instance);
    static Set& GetInstances();

private:
    Set instances;
};

} // namespace palq
