/*
 * Holds the actions that undo a run: resets stay registered and run at every Reset, while drops
 * serve once, newest first.
 */
#include "engine/core/Statics.hpp"

#include <vector>

namespace palq {
namespace {

struct Registry {
    std::vector<std::function<void()>> resets;
    std::vector<void (*)()> drops;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void Statics::AfterEveryRun(std::function<void()> reset) {
    TheRegistry().resets.push_back(std::move(reset));
}

void Statics::AfterThisRun(void (*drop)()) {
    TheRegistry().drops.push_back(drop);
}

void Statics::Reset() {
    Registry& registry = TheRegistry();
    for (const auto& reset : registry.resets) {
        reset();
    }
    while (!registry.drops.empty()) {
        // Popped before the call, so a drop may register another, which this same loop then runs.
        const auto drop = registry.drops.back();
        registry.drops.pop_back();
        drop();
    }
}

} // namespace palq
