#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.hpp"
#include "services/StoreService.hpp"

namespace palq {

class ApplicationSettings;
class GameEvent;
class InAppPurchaseSetting;
class OSSettings;
class StringEvent;

/// Sells the store's products and grants what was bought.
class InAppPurchaser : public Component {
public:
    static constexpr const char* kAdsFreeProductId = "com.tessary.palq.adsfree";

    /// The calls into the wallet and the screens by which a purchase is granted. One that arrives before the game is
    /// ready, or while Package, Gold or AdsFree has no receiver, waits: the store would take it as delivered.
    struct Grants {
        /// The tables and the player's record are loaded.
        std::function<bool()> IsReady;
        /// PackageProductPopup::BuyResult, with the product's id.
        Callback<const std::string&> Package;
        /// ShopPopup::GoldSetting.
        Callback<int> Gold;
        /// GameModel::SetActiveAd(false).
        Callback<> AdsFree;
        /// After the banner has gone: the shop, the lobby's button and the offer itself follow the ad-free state.
        CallbackList<> AdsFreeShown;
        std::function<bool()> IsSuperSaleTime;
    };

    static inline Ref<InAppPurchaser> Instance;

    // Set by the scene.
    Ref<StringEvent> PurchaseSucceedEvent;
    Ref<StringEvent> PurchaseFailedEvent;
    Ref<palq::ApplicationSettings> ApplicationSettings;
    Ref<palq::OSSettings> OSSettings;
    Ref<InAppPurchaseSetting> AndroidSetting;
    Ref<InAppPurchaseSetting> iOSSetting;
    Ref<GameEvent> OnInAppProgressingError;
    Grants Grant;

    Ref<InAppPurchaseSetting> CurrentPlatformSetting;

    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    /// "null" until the store is initialised, and for a product that it does not know.
    std::string LocalePrice(const std::string& productId) const;

    void BuyProduct(const std::string& productId);
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    Routine StartUp();
    void InitializePurchasing();

    void OnInitialized();
    void OnInitializeFailed(InitializationFailureReason reason);
    void ProcessPurchase(const Purchase& purchase);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);

    bool CanGrant() const;
    Routine GrantWhenReady(Purchase purchase);
    void BuyOK(const Purchase& purchase);
    void GrantPackage(const std::string& productId) const;
    void GrantAdsFree() const;
    void GrantGold(const std::string& productId, bool superSale) const;
    void SaveToCloud() const;

    /// The store, once it is initialised: as what sells, and as what restores.
    StoreService* m_StoreController = nullptr;
    StoreService* m_StoreExtensionProvider = nullptr;
    bool is_processing = false;
};

} // namespace palq
