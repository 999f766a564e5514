/*
 * Sells products through a confirmation sheet and keeps each purchase on record until the game
 * acknowledges it. Confirm writes a pending record, plus an owned one for anything but a
 * consumable, and Deliver hands the purchase to the listener. Initialize must come first, since it
 * sets the catalogue and the listener that the other calls use, and it delivers again what is
 * still pending. RestoreTransactions works from the owned records instead.
 */
#include "services/local/LocalStore.hpp"

#include "engine/core/Guid.hpp"
#include "engine/storage/Storage.hpp"
#include "services/local/LocalRecords.hpp"
#include "services/local/LocalTexts.hpp"
#include "services/local/Sheet.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

constexpr LocalService kService = LocalService::Store;

// Under each of these and a transaction's id stands the id of its product.
constexpr const char* kPending = Storage::kPaidOutPrefix.data();
constexpr const char* kOwned = "store/owned/";

// The visitor gets the product's id first, then the transaction's: the key "store/owned/42"
// holding "no-ads" gives visit("no-ads", "42").
template <class Visit>
void ForEachTransaction(std::string_view kind, Visit visit) {
    for (const std::string& key : ServiceValues().Keys(kind)) {
        visit(ServiceValues().Get(key).value_or(""), key.substr(kind.size()));
    }
}

} // namespace

void LocalStore::Initialize(std::vector<ProductDefinition> catalogue, StoreListener answers) {
    products = std::move(catalogue);
    listener = std::move(answers);
    // On either failure nothing is delivered, and pending purchases wait for an Initialize that
    // succeeds.
    if (Switchboard::Get(kService) == Outcome::Unavailable) {
        Switchboard::Answer(kService, listener.initializeFailed, InitializationFailureReason::PurchasingUnavailable);
    } else if (products.empty()) {
        Switchboard::Answer(kService, listener.initializeFailed, InitializationFailureReason::NoProductsAvailable);
    } else {
        Switchboard::Answer(kService, listener.initialized);
        // Must run before the pending pass, which then delivers what this has marked as pending.
        RedeliverOwned();
        ForEachTransaction(kPending, std::bind_front(&LocalStore::Deliver, this));
    }
}

// A catalogue product without a listing is still found, but as not available to purchase, so Buy
// does not open the sheet for it.
std::optional<StoreProduct> LocalStore::FindProduct(const std::string& id) const {
    const auto definition = std::ranges::find(products, id, &ProductDefinition::id);
    if (definition == products.end()) {
        return std::nullopt;
    }
    const std::optional<Listing> listing = FindListing ? FindListing(id) : std::nullopt;
    const Listing shown = listing.value_or(Listing());
    return StoreProduct{*definition, id, shown.title, shown.price, listing.has_value()};
}

void LocalStore::Buy(const StoreProduct& product) {
    const Outcome outcome = Switchboard::Get(kService);
    if (outcome == Outcome::Error) {
        Fail(product, PurchaseFailureReason::PaymentDeclined);
    } else if (outcome == Outcome::Cancelled) {
        Fail(product, PurchaseFailureReason::UserCancelled);
    } else if (outcome == Outcome::Unavailable || !product.availableToPurchase) {
        Fail(product, PurchaseFailureReason::ProductUnavailable);
    } else {
        Sheet& sheet = Sheet::Open("StoreSheet", LocalText("store.mark"));
        sheet.AddText(LocalText("store.confirm"), Sheet::Look::Title);
        sheet.AddRows({{product.title, product.localizedPrice, true}});
        sheet.AddText(LocalText("store.test"), Sheet::Look::Body);
        // The product is copied into both lambdas because the buttons are pressed after Buy has
        // returned.
        const auto cancel = [this, product] { Fail(product, PurchaseFailureReason::UserCancelled); };
        const auto confirm = [this, product] { Confirm(product); };
        sheet.SetChoices({{"StoreCancel", LocalText("cancel"), {this, cancel}, false},
                          {"StoreConfirm", LocalText("store.buy"), {this, confirm}}});
    }
}

// The owned record stays, so RestoreTransactions can still find the product.
void LocalStore::Acknowledge(const Purchase& purchase) {
    ServiceValues().Remove(kPending + purchase.transactionId);
    Storage::Current().RequestSync();
}

// The answer tells only whether the store was reached. The restored purchases come separately,
// through the listener.
void LocalStore::RestoreTransactions(Callback<bool> done) {
    const bool reached = Switchboard::ResultOf(kService).Succeeded();
    Switchboard::Answer(kService, std::move(done), reached);
    if (!reached) {
        return;
    }
    // Two owned records of one product, neither of them pending, lead to a single delivery.
    std::set<std::string> restored;
    ForEachTransaction(kOwned, [&](const std::string& productId, const std::string& transactionId) {
        // One that is still pending is on its way already.
        if (!ServiceValues().Has(kPending + transactionId) && restored.insert(productId).second) {
            Deliver(productId, transactionId);
        }
    });
}

void LocalStore::RedeliverOwned() const {
    if (!ServiceValues().Has(Storage::kPreferencesDamagedKey)) {
        return;
    }
    // What the game granted may have gone with the preferences: each product that is still owned is pending again, to
    // be granted once more and acknowledged as ever, in one commit with the notice removed.
    ForEachTransaction(kOwned, [](const std::string& productId, const std::string& transactionId) {
        ServiceValues().Set(kPending + transactionId, productId);
    });
    ServiceValues().Remove(Storage::kPreferencesDamagedKey);
}

std::size_t LocalStore::PendingCount() const {
    return ServiceValues().Keys(kPending).size();
}

void LocalStore::Confirm(const StoreProduct& product) {
    const std::string transactionId = NewGuid();
    // Written before the delivery, so a purchase that the game has not yet acknowledged is still
    // on record for the next Initialize.
    ServiceValues().Set(kPending + transactionId, product.definition.id);
    if (product.definition.type != ProductType::Consumable) {
        ServiceValues().Set(kOwned + transactionId, product.definition.id);
    }
    Storage::Current().RequestSync();
    Deliver(product.definition.id, transactionId);
}

void LocalStore::Fail(const StoreProduct& product, PurchaseFailureReason reason) const {
    Switchboard::Answer(kService, listener.purchaseFailed, product, reason);
}

void LocalStore::Deliver(const std::string& productId, const std::string& transactionId) const {
    // A product that has left the catalogue is not delivered. Its pending record stays, so
    // PendingCount still counts it, and an Initialize whose catalogue has it again delivers it.
    if (const std::optional<StoreProduct> product = FindProduct(productId)) {
        Switchboard::Answer(kService, listener.purchased, Purchase{*product, transactionId});
    }
}

} // namespace palq
