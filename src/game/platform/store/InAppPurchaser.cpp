/*
 * Sells products through the store service and turns finished purchases into grants. StartUp
 * chooses the platform's settings and initialises the store, whose callbacks then drive the rest:
 * OnInitialized opens buying, and ProcessPurchase leads to BuyOK, at once or after a wait.
 * is_processing lets one purchase run at a time, from BuyProductID until the store reports success
 * or failure. The granting itself goes through the receivers in Grant, which must be connected
 * before a purchase can be completed.
 */
#include "game/platform/store/InAppPurchaser.hpp"

#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/InAppPurchaseSetting.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/platform/account/GameCenterManager.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "messaging/Events.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

using Parameter = FirebaseEventParameterName;

} // namespace

void InAppPurchaser::OnStart() {
    StartRoutine(StartUp());
}

Routine InAppPurchaser::StartUp() {
    const TargetPlatform platform = OSSettings->Value().RuntimePlatform;
    if (platform != TargetPlatform::Android && platform != TargetPlatform::Ios) {
        throw std::runtime_error("Not supported platform");
    }
    // Must be chosen before InitializePurchasing, which reads the product list from it. The check
    // above leaves Android as the only other case.
    CurrentPlatformSetting = platform == TargetPlatform::Ios ? iOSSetting : AndroidSetting;
    Log::Debug("{}", Services::Device().Platform());
    co_await NextFrame();
    InitializePurchasing();
}

void InAppPurchaser::InitializePurchasing() {
    if (IsInitialized()) {
        return;
    }
    std::vector<ProductDefinition> catalogue;
    for (const ProductData& product : CurrentPlatformSetting->Products) {
        catalogue.push_back({product.ProductId, product.ProductType});
    }
    // The purchase callbacks are handed over together with the catalogue, so they are in place
    // before the store has anything to deliver.
    Services::Store().Initialize(std::move(catalogue), {.initialized = {this, &InAppPurchaser::OnInitialized},
                                                        .initializeFailed = {this, &InAppPurchaser::OnInitializeFailed},
                                                        .purchased = {this, &InAppPurchaser::ProcessPurchase},
                                                        .purchaseFailed = {this, &InAppPurchaser::OnPurchaseFailed}});
}

// Setting both pointers is what makes IsInitialized true, and with it opens prices, buying and
// restoring.
void InAppPurchaser::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    m_StoreController = &Services::Store();
    m_StoreExtensionProvider = &Services::Store();
}

// The pointers stay null, so later calls to buy or restore end at their own checks.
void InAppPurchaser::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason);
}

std::string InAppPurchaser::LocalePrice(const std::string& productId) const {
    const std::optional<StoreProduct> product =
        IsInitialized() ? m_StoreController->FindProduct(productId) : std::nullopt;
    // A product that is known but not available for purchase gives "null" too.
    return product && product->availableToPurchase ? product->localizedPrice : "null";
}

// The start event is logged before any check, so it counts calls and not requests that reached the
// store.
void InAppPurchaser::BuyProduct(const std::string& productId) {
    FirebaseManager::Instance().Log(FirebaseEventName::PurchaseStart, {{Parameter::ProductId, productId}});
    BuyProductID(productId);
}

void InAppPurchaser::BuyProductID(const std::string& productId) {
    if (is_processing) {
        OnInAppProgressingError->Raise();
        return;
    }
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const std::optional<StoreProduct> product = m_StoreController->FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    // Set before Buy, because the store may answer within that call. Set afterwards, it would
    // overwrite the reset made by the callback and block every later purchase.
    is_processing = true;
    Log::Info("Purchasing product asychronously: '{}'", product->definition.id);
    m_StoreController->Buy(*product);
}

void InAppPurchaser::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const RunningPlatform platform = Services::Device().Platform();
    if (platform != RunningPlatform::IPhonePlayer && platform != RunningPlatform::OsxPlayer) {
        Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}", platform);
        return;
    }
    Log::Info("RestorePurchases started ...");
    // Returns before the restoring is done; the result is only logged.
    m_StoreExtensionProvider->RestoreTransactions([](bool result) {
        Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                  BoolText(result));
    });
}

void InAppPurchaser::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    const std::string message = fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                                            product.storeSpecificId, reason);
    FirebaseManager::Instance().Log(FirebaseEventName::PurchaseFailed, {{Parameter::Message, message}});
    // Cleared before the event is raised, so that a listener can start another purchase straight
    // away.
    is_processing = false;
    Log::Info("{}", message);
    PurchaseFailedEvent->Raise(product.storeSpecificId);
}

void InAppPurchaser::ProcessPurchase(const Purchase& purchase) {
    // The store has finished its part, so a purchase that still waits for its grant does not hold
    // up the next one.
    is_processing = false;
    if (CanGrant()) {
        BuyOK(purchase);
    } else {
        StartRoutine(GrantWhenReady(purchase));
    }
}

bool InAppPurchaser::CanGrant() const {
    // IsReady is tested for a target before it is called, since calling an empty std::function
    // throws.
    return Grant.Package && Grant.Gold && Grant.AdsFree && Grant.IsReady && Grant.IsReady();
}

// Takes the purchase by value: the routine goes on after ProcessPurchase has returned, when the
// caller's reference may no longer be valid.
Routine InAppPurchaser::GrantWhenReady(Purchase purchase) {
    co_await Until([this] { return CanGrant(); });
    BuyOK(purchase);
}

// Grants first, then acknowledges, and only then reports, saves and raises the event. A product
// may match both a package row and a shop row, in which case both grants are made.
void InAppPurchaser::BuyOK(const Purchase& purchase) {
    const std::string& productId = purchase.product.definition.id;
    // Read once, so that the gold granted and the event logged agree even if the sale ends in
    // between. Without a receiver the regular amount applies.
    const bool superSale = Grant.IsSuperSaleTime && Grant.IsSuperSaleTime();

    GrantPackage(productId);
    if (productId == kAdsFreeProductId) {
        GrantAdsFree();
    } else {
        GrantGold(productId, superSale);
    }
    // In the frame of the grant, so that the two are stored together; and before what follows can fail.
    Services::Store().Acknowledge(purchase);

    FirebaseManager::Instance().Log(FirebaseEventName::PurchaseEnd,
                                    {{Parameter::SuperSaleTime, superSale}, {Parameter::ProductId, productId}});
    SaveToCloud();
    PurchaseSucceedEvent->Raise(productId);
}

void InAppPurchaser::GrantPackage(const std::string& productId) const {
    // A package that can be bought again grants itself, on PurchaseSucceedEvent.
    const auto& packages = TableDatabaseSystem::Instance().m_PackageProducts;
    const auto* row = FindFirst(packages, &PackageProductData::ProductId, productId);
    // An id that is not in the package table has no row and grants nothing here.
    if (row && !row->IsRepurchasable) {
        Grant.Package(productId);
    }
}

void InAppPurchaser::GrantAdsFree() const {
    // The ad-free state is set before the banner is hidden, and the screens are told last, when
    // both are done.
    Grant.AdsFree();
    AdSystem::Instance->Hide(AdSystem::AdType::Banner);
    Grant.AdsFreeShown();
}

void InAppPurchaser::GrantGold(const std::string& productId, bool superSale) const {
    const auto& products = TableDatabaseSystem::Instance().m_ShopProducts;
    if (const auto* row = FindFirst(products, &ShopProductData::ProductId, productId)) {
        // For a row with Gold 100 and SaleGold 150, a purchase during the sale gives 150,
        // otherwise 100. An id without a row gives no gold.
        Grant.Gold(superSale ? row->SaleGold : row->Gold);
    }
}

// Starts a save to the platform's own saved games. StartUp has refused all platforms but two, so
// the second branch is Android.
void InAppPurchaser::SaveToCloud() const {
    if (OSSettings->Value().RuntimePlatform == TargetPlatform::Ios) {
        GameCenterManager::Instance->OpenSavedGame(GameCenterManager::SaveGameType::Save);
    } else {
        GpgManager::Instance->OpenSavedGame(ApplicationSettings->Value().Id, GpgManager::SaveGameType::Save, false,
                                            false);
    }
}

} // namespace palq
