/*
 * Matches the configured coin products by id with the purchaser's consumables at start, and has a
 * purchase of a match add its coins to the wallet.
 */
#include "slot/features/SlotPurchaseEvents.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/shop/Purchaser.hpp"

namespace palq::slot {

void SlotPurchaseEvents::AddCoins(std::int64_t coins) {
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->AddCoins(coins);
    }
}

void SlotPurchaseEvents::OnStart() {
    const Ref<toolkit::Purchaser> purchaser = toolkit::Purchaser::Instance;
    if (!purchaser) {
        Log::Error("The slot's coin products have no purchaser");
        return;
    }
    for (const CoinProduct& product : coinProducts) {
        const auto found =
            std::ranges::find(purchaser->consumable, product.productId, &toolkit::ShopThingData::kProductID);
        if (found == purchaser->consumable.end()) {
            // An id that is not sold costs only its own product; the loop goes on to bind the
            // rest.
            Log::Error("The purchaser does not sell the coins \"{}\"", product.productId);
            continue;
        }
        // The amount is captured by value, so a later change of `coinProducts` does not alter what
        // this handler pays.
        found->PurchaseEvent.Add({this, [coins = product.coins] { AddCoins(coins); }});
    }
}

} // namespace palq::slot
