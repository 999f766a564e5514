#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.hpp"
#include "engine/ui/Button.hpp"

namespace palq::toolkit {

/// A product of the slot machine's shop.
struct ShopThingData {
    std::string name;
    /// One without an id is not for sale.
    std::string kProductID;
    /// What buying it grants.
    CallbackList<> PurchaseEvent;
    /// What its buy buttons do. The Purchaser fills it; copies and buttons share it, so they may be made first.
    std::shared_ptr<CallbackList<>> clickEvent = std::make_shared<CallbackList<>>();
};

/// Sells for play: no store is asked, and whatever is listed is granted at once.
class Purchaser : public Component {
public:
    using Event = CallbackList<const std::string&, const std::string&>;

    static inline Ref<Purchaser> Instance;

    std::vector<ShopThingData> consumable;
    std::vector<ShopThingData> nonConsumable;
    std::vector<ShopThingData> subscriptions;
    /// With the id and the product's name.
    Event GoodPurchaseEvent;
    /// With the id and the reason.
    Event FailedPurchaseEvent;

    void InitializeProducts();
    /// The first with that id, in the order of the lists; null when there is none.
    const ShopThingData* GetProductById(std::string_view id) const;
    void BuyProductID(const std::string& productId) const;

private:
    void OnCreate() override;
    void OnStart() override { InitializeProducts(); }
    std::vector<const ShopThingData*> Products() const;
};

/// For a button that names what it buys.
class PurchaseProduct : public Component {
public:
    void PurchaseByID(const std::string& productID) const;
};

/// The root of a shop's cell.
class ShopThingHelper : public Component {
public:
    /// It may be left empty.
    Ref<ui::Button> thingBuyButton;

    /// Makes a cell whose button does nothing but buy the product.
    static ShopThingHelper& Create(const Template& cell, SceneObject& parent, const ShopThingData& shopThingData);
};

} // namespace palq::toolkit
