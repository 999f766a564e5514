#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace palq::slot {

/// Pays the coins of the shop's coin products into the slot's wallet as they are bought.
class SlotPurchaseEvents : public Component {
public:
    struct CoinProduct {
        std::string productId;
        std::int64_t coins = 0;
    };

    /// Each must be a consumable of the Purchaser.
    std::vector<CoinProduct> coinProducts;

    /// Into the wallet, when there is one.
    static void AddCoins(std::int64_t coins);

private:
    void OnStart() override;
};

} // namespace palq::slot
