#pragma once

#include <functional>

#include "services/StoreService.hpp"

namespace palq {

/// A store that charges nothing. A confirmed purchase is kept in the data folder until the game acknowledges it.
class LocalStore final : public StoreService, public Referable {
public:
    struct Listing {
        std::string title;
        std::string price;
    };

    /// Set by the scene: how a product is listed. One that has no listing cannot be bought.
    std::function<std::optional<Listing>(const std::string& productId)> FindListing;

    void Initialize(std::vector<ProductDefinition> catalogue, StoreListener answers) override;
    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    void Buy(const StoreProduct& product) override;
    void Acknowledge(const Purchase& purchase) override;
    void RestoreTransactions(Callback<bool> done) override;

    /// The confirmed purchases that the game has yet to acknowledge.
    std::size_t PendingCount() const;

private:
    void Confirm(const StoreProduct& product);
    void Fail(const StoreProduct& product, PurchaseFailureReason reason) const;
    /// After a damaged save lost some of the preferences.
    void RedeliverOwned() const;
    void Deliver(const std::string& productId, const std::string& transactionId) const;

    std::vector<ProductDefinition> products;
    StoreListener listener;
};

} // namespace palq
