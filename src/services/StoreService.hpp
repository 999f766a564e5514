#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.hpp"
#include "engine/core/Enum.hpp"

namespace palq {

PALQ_ENUM(ProductType, Consumable, NonConsumable, Subscription);
PALQ_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);
PALQ_ENUM(PurchaseFailureReason, ProductUnavailable, UserCancelled, PaymentDeclined);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct StoreProduct {
    ProductDefinition definition;
    std::string storeSpecificId;
    std::string title;
    std::string localizedPrice;
    bool availableToPurchase = false;
};

struct Purchase {
    StoreProduct product;
    std::string transactionId;
};

/// Where the store sends its answers.
struct StoreListener {
    Callback<> initialized;
    Callback<InitializationFailureReason> initializeFailed;
    /// A purchase is delivered again at each start until it is acknowledged.
    Callback<const Purchase&> purchased;
    Callback<const StoreProduct&, PurchaseFailureReason> purchaseFailed;
};

/// Sells the game's products.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual void Initialize(std::vector<ProductDefinition> catalogue, StoreListener answers) = 0;
    /// Empty for a product that is not in the catalogue.
    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    virtual void Buy(const StoreProduct& product) = 0;
    /// Says that the purchase has been granted. It counts exactly when this frame's preferences are stored.
    virtual void Acknowledge(const Purchase& purchase) = 0;
    /// Delivers again what the player owns for good.
    virtual void RestoreTransactions(Callback<bool> done) = 0;
};

} // namespace palq
