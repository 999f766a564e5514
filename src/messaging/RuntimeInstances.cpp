/*
 * Keeps the enabled instances as plain pointers that own nothing, so each instance must be
 * unregistered before it is destroyed.
 */
#include "messaging/RuntimeInstances.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"

namespace palq {

void RuntimeInstances::Register(IRuntimeInitialize& instance) {
    // Registering twice keeps one entry, which a single Unregister then removes.
    GetInstances().insert(&instance);
    Log::Debug("RuntimeInstances::Registered:: count: {}", GetInstances().size());
}

void RuntimeInstances::Unregister(IRuntimeInitialize& instance) {
    GetInstances().erase(&instance);
    Log::Debug("RuntimeInstances::Unregistered:: count: {}", GetInstances().size());
}

RuntimeInstances::Set& RuntimeInstances::GetInstances() {
    return PerRun<RuntimeInstances>().instances;
}

} // namespace palq
