#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Json.hpp"
#include "game/core/level/PanelType.hpp"

namespace palq {

/// The depth at which each kind of layer is drawn in its cell.
class PanelOrderSettings : public Asset {
public:
    struct Order {
        PanelType Type{};
        float Value = 0;

        PALQ_JSON_FIELDS(Type, Value)
    };

    /// 0 for a kind that is not listed.
    float GetOrder(PanelType type) const;
    /// Takes up a change to Orders. Throws at a kind that is listed twice.
    void LoadResults();

    std::string DeveloperDescription;
    std::vector<Order> Orders;

    PALQ_JSON_FIELDS(DeveloperDescription, Orders)

private:
    void OnEnable() override { LoadResults(); }

    std::map<PanelType, float> results;
};

} // namespace palq
