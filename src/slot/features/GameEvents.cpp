#include "slot/features/GameEvents.hpp"

#include <algorithm>

namespace palq::slot {

void GameEvents::AddCommonEventHandler(const std::string& id, CommonEventHandler handler) {
    if (!handler) {
        return;
    }
    (*CommonEventHandlersDict)[id].push_back(std::move(handler));
}

void GameEvents::RemoveCommonEventHandler(const std::string& id, const CommonEventHandler& handler) {
    const auto found = CommonEventHandlersDict->find(id);
    // A handler whose owner is going away still matches its own entry.
    if (found == CommonEventHandlersDict->end()) {
        return;
    }
    std::vector<CommonEventHandler>& handlers = found->second;
    if (const auto first = std::ranges::find(handlers, handler); first != handlers.end()) {
        handlers.erase(first);
    }
}

void GameEvents::OnCommonEvent(const std::string& id, const std::string& jsonParam) {
    const auto found = CommonEventHandlersDict->find(id);
    if (found == CommonEventHandlersDict->end()) {
        return;
    }
    // A handler may add or remove others; those count from the next event.
    const std::vector<CommonEventHandler> handlers = found->second;
    for (const CommonEventHandler& handler : handlers) {
        handler(jsonParam);
    }
}

} // namespace palq::slot
