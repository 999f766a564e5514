/*
 * Describes a store's products as JSON data, pairing each product id with a type that stays
 * Consumable unless set.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Json.hpp"
#include "services/StoreService.hpp"

namespace palq {

struct ProductData {
    palq::ProductType ProductType = palq::ProductType::Consumable;
    std::string ProductId;

    PALQ_JSON_FIELDS(ProductType, ProductId)
};

/// What one platform's store sells.
class InAppPurchaseSetting : public Asset {
public:
    std::string DeveloperDescription;
    std::vector<ProductData> Products;

    PALQ_JSON_FIELDS(DeveloperDescription, Products)
};

} // namespace palq
