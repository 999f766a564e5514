/*
 * Buys products from a local store and checks what the player is granted, what listeners hear and
 * what analytics receives. StartStore builds the platform, loads the product tables and connects
 * the Grant callbacks and purchase events to one list, heard, so that a test can compare both the
 * calls and their order. Buy empties that list, starts a purchase and answers the store's sheet.
 * Switchboard makes the store fail, answer late or be unavailable, and Reopen begins another run
 * in which a purchase may still be waiting.
 */
#include "PlatformTest.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/platform/account/GameCenterManager.hpp"
#include "game/platform/store/GpcReviewRequester.hpp"
#include "game/platform/store/InAppPurchaser.hpp"
#include "services/local/LocalRecords.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kAdsFree = InAppPurchaser::kAdsFreeProductId;

class StoreTest : public PlatformTest {
protected:
    void StartStore(TargetPlatform target = TargetPlatform::Android) {
        StartPlatform(target);
        Tables().Load_LocalizingTable();
        Tables().LoadShopProducts();
        Tables().LoadPackageProducts();
        coins = Tables().m_ShopProducts.at(0);

        // Makes a listener for any number of values, which writes its name followed by each value
        // after a space. A gold grant of 500 becomes "gold 500", and a call without values leaves
        // the bare name.
        const auto note = [this](const char* what) {
            return Unowned{[this, what](const auto&... values) {
                heard.push_back((std::string(what) + ... + fmt::format(" {}", values)));
            }};
        };
        // IsReady and IsSuperSaleTime read the members when they are called, so a test can change
        // ready or superSale after the store has started.
        Store().Grant = {.IsReady = [this] { return ready; },
                         .Package = note("package"),
                         .Gold = note("gold"),
                         .AdsFree = note("ads free"),
                         .IsSuperSaleTime = [this] { return superSale; }};
        Store().PurchaseSucceedEvent->RegisterListener(note("bought"));
        Store().PurchaseFailedEvent->RegisterListener(note("failed"));
        Step();
    }

    static TableDatabaseSystem& Tables() { return TableDatabaseSystem::Instance(); }
    static InAppPurchaser& Store() { return *InAppPurchaser::Instance; }

    // Returns what was heard during this purchase alone. Pass nullptr as the button when no sheet
    // is expected to open, since there is nothing to tap then.
    std::vector<std::string> Buy(const std::string& productId, const char* button = "StoreConfirm") {
        heard.clear();
        Store().BuyProduct(productId);
        if (button) {
            Tap(button);
        }
        Step(2);
        return heard;
    }

    ShopProductData coins;
    std::vector<std::string> heard;
    bool ready = true;
    bool superSale = false;
};

TEST_F(StoreTest, GrantsEachKindOfProduct) {
    StartStore();
    const std::string& id = coins.ProductId;
    EXPECT_EQ(Store().LocalePrice(id), coins.Price);
    EXPECT_THAT(Buy(id), ElementsAre(fmt::format("gold {}", coins.Gold), "bought " + id));
    superSale = true;
    EXPECT_THAT(Buy(id), ElementsAre(fmt::format("gold {}", coins.SaleGold), "bought " + id));
    EXPECT_THAT(Sent("purchase_end"), testing::Each(fmt::format(R"({{"product_id":"{}"}})", id)));

    for (const PackageProductData& package : Tables().m_PackageProducts) {
        std::vector<std::string> expected{"package " + package.ProductId, "bought " + package.ProductId};
        // A repurchasable package is reported as bought without a call to Grant.Package, so the
        // first expected entry goes.
        if (package.IsRepurchasable) {
            expected.erase(expected.begin());
        }
        EXPECT_EQ(Buy(package.ProductId), expected);
    }

    // The banner has to be showing first, or its absence after the purchase would prove nothing.
    AdSystem::Instance->Show(AdSystem::AdType::Banner, "Lobby");
    EXPECT_THAT(Buy(kAdsFree), ElementsAre("ads free", "bought " + kAdsFree));
    EXPECT_FALSE(AdSystem::Instance->IsShowing(AdSystem::AdType::Banner));
}

TEST_F(StoreTest, AFailedOrRefusedPurchaseGrantsNothingAndBlocksNothing) {
    StartStore();
    const std::string failed = "failed " + coins.ProductId;
    EXPECT_THAT(Buy("unknown", nullptr), IsEmpty());
    EXPECT_THAT(Buy(coins.ProductId, "StoreCancel"), ElementsAre(failed));
    Switchboard::Set(LocalService::Store, Outcome::Error);
    EXPECT_THAT(Buy(coins.ProductId, nullptr), ElementsAre(failed));
    // Two events for three attempts: the unknown product is turned away without one.
    EXPECT_THAT(Sent("purchase_failed"), ElementsAre(HasSubstr("user_cancelled"), HasSubstr("payment_declined")));

    // The first purchase is still under way when the second is tried, so the second is refused
    // once and not queued. It also empties heard, so the two entries at the end are the grant and
    // the purchase event of the first.
    Switchboard::Set(LocalService::Store, Outcome::Late);
    int refusals = 0;
    Store().OnInAppProgressingError->RegisterListener(Unowned{[&] { ++refusals; }});
    EXPECT_THAT(Buy(coins.ProductId), IsEmpty());
    EXPECT_THAT(Buy(kAdsFree, nullptr), IsEmpty());
    Wait(Switchboard::kLateSeconds);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(StoreTest, APurchaseCutShortIsGrantedOnceWhenTheNextRunIsReady) {
    Reopen();
    StartStore();
    Switchboard::Set(LocalService::Store, Outcome::Late);
    Buy(coins.ProductId);
    Switchboard::Reset();

    // The paid purchase outlives the run that began it. While IsReady says no, it is held back
    // through two further runs, and it is granted one step after the answer changes.
    ready = false;
    for (int run = 0; run < 2; ++run) {
        Reopen();
        StartStore();
        Step(5);
        EXPECT_THAT(heard, IsEmpty());
    }
    ready = true;
    Step();
    EXPECT_EQ(heard.size(), 2);

    // Nothing has emptied heard since the grant, so a size that is still 2 means that nothing was
    // granted again.
    Reopen(true);
    StartStore();
    Step(5);
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(StoreTest, OnlyAnIPhoneRestoresAndOnlyWhatIsOwnedForGood) {
    Reopen();
    StartStore();
    Buy(coins.ProductId);
    Buy(kAdsFree);
    heard.clear();
    Store().RestorePurchases();
    Step(2);
    EXPECT_THAT(heard, IsEmpty());

    // The same purchases now come back on an iPhone, but the coins, which are used up when
    // granted, are not among them.
    Reopen(true);
    StartStore(TargetPlatform::Ios);
    Store().RestorePurchases();
    Step(2);
    EXPECT_THAT(heard, ElementsAre("ads free", "bought " + kAdsFree));
}

TEST_F(StoreTest, APurchaseSavesToTheCloudQuietlyAndOnlyWhenSignedIn) {
    StartStore();
    const std::string key = "saved-games/bytes/" + PerRun<SettingsAssets>().Application->Value().Id;
    Buy(coins.ProductId);
    EXPECT_FALSE(ServiceValues().Has(key));

    GpgManager::Instance->LoginGPGS();
    Buy(coins.ProductId);
    EXPECT_TRUE(ServiceValues().Has(key));
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(StoreTest, AStoreThatNeverStartedSellsNothing) {
    StartStore(TargetPlatform::Ios);
    EXPECT_TRUE(Store().IsInitialized());

    Restart();
    // Must be set before StartStore, as the store is started in there. A purchase then ends in
    // silence, without even a failed event.
    Switchboard::Set(LocalService::Store, Outcome::Unavailable);
    StartStore();
    EXPECT_EQ(Store().LocalePrice(kAdsFree), "null");
    EXPECT_THAT(Buy(kAdsFree, nullptr), IsEmpty());
    EXPECT_FALSE(CanTap("StoreConfirm"));
}

TEST_F(StoreTest, TheReviewSheetOpensUnlessAStepFails) {
    StartPlatform();
    // A null error marks the round that should succeed: the sheet can be tapped, and no message
    // containing "Error" may turn up.
    for (const auto& [outcome, error] :
         {std::pair{"error", "ErrorRequestingFlow"}, {"show-error", "ErrorLaunchingFlow"}, {"success", nullptr}}) {
        Switchboard::Set("review", outcome);
        PerRun<PlatformAssets>().ReviewRequester->Request();
        Step(3);
        EXPECT_EQ(CanTap("ReviewRate"), !error);
        EXPECT_EQ(TakeErrors(error ? error : "Error"), error ? 1 : 0);
    }
    const LogReader log;
    Tap("ReviewRate");
    EXPECT_EQ(log.Count("GpsReviewManager::LaunchReview::response process"), 1);
}

} // namespace
} // namespace palq
