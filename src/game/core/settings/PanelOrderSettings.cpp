/*
 * Turns the authored Orders list into a map that GetOrder reads, so edits to Orders stay unseen
 * until LoadResults runs again.
 */
#include "game/core/settings/PanelOrderSettings.hpp"

#include <stdexcept>

namespace palq {

float PanelOrderSettings::GetOrder(PanelType type) const {
    const auto found = results.find(type);
    return found != results.end() ? found->second : 0;
}

void PanelOrderSettings::LoadResults() {
    results.clear();
    for (const Order& order : Orders) {
        // emplace keeps the existing entry and returns false for a repeated kind.
        if (!results.emplace(order.Type, order.Value).second) {
            throw std::invalid_argument(fmt::format("The layer kind {} has two drawing orders", order.Type));
        }
    }
}

} // namespace palq
