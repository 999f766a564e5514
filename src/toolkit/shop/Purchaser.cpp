#include "toolkit/shop/Purchaser.hpp"

#include "toolkit/SingleInstance.hpp"

namespace palq::toolkit {

void Purchaser::InitializeProducts() {
    for (const ShopThingData* product : Products()) {
        product->clickEvent->Clear();
        product->clickEvent->Add({this, [this, id = product->kProductID] { BuyProductID(id); }});
    }
}

const ShopThingData* Purchaser::GetProductById(std::string_view id) const {
    for (const ShopThingData* product : Products()) {
        if (product->kProductID == id) {
            return product;
        }
    }
    return nullptr;
}

void Purchaser::BuyProductID(const std::string& productId) const {
    if (const ShopThingData* product = GetProductById(productId)) {
        // The grant may change the lists.
        const std::string name = product->name;
        product->PurchaseEvent();
        GoodPurchaseEvent(productId, name);
    } else {
        FailedPurchaseEvent(productId, "Unknown product");
    }
}

void Purchaser::OnCreate() {
    ClaimInstance(*this);
}

std::vector<const ShopThingData*> Purchaser::Products() const {
    std::vector<const ShopThingData*> products;
    for (const auto* list : {&consumable, &nonConsumable, &subscriptions}) {
        for (const ShopThingData& product : *list) {
            if (!product.kProductID.empty()) {
                products.push_back(&product);
            }
        }
    }
    return products;
}

void PurchaseProduct::PurchaseByID(const std::string& productID) const {
    if (Purchaser::Instance) {
        Purchaser::Instance->BuyProductID(productID);
    }
}

ShopThingHelper& ShopThingHelper::Create(const Template& cell, SceneObject& parent,
                                         const ShopThingData& shopThingData) {
    ShopThingHelper& made = *cell.Instantiate(parent).Get<ShopThingHelper>();
    made.Object().SetLocalScale(1);
    if (made.thingBuyButton) {
        made.thingBuyButton->Clicked.Clear();
        made.thingBuyButton->Clicked.Add(Unowned{[click = shopThingData.clickEvent] { (*click)(); }});
    }
    return made;
}

} // namespace palq::toolkit
