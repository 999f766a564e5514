/*
 * Runs the offer of the package: opens it on request or when its conditions hold, starts the
 * purchase, and grants the contents when the purchase completes. The popup is driven through
 * variables alone, which are filled before Visibility turns true. The end of the cool-down is
 * stored, so it holds across restarts.
 */
#include "game/economy/HardPackageViewModel.hpp"

#include "engine/core/DateTime.hpp"
#include "engine/core/Log.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/time/StoredTicks.hpp"
#include "game/economy/Inventory.hpp"
#include "game/economy/StoreFront.hpp"

namespace palq {
namespace {

constexpr const char* kAlarmKey = "HardPackageAlarmTime";

// Callers get a reference that is valid in every case, since an id without a package throws
// instead of returning null.
const PackageProductData& Package(const std::string& productId) {
    if (const PackageProductData* package = FindPackage(productId)) {
        return *package;
    }
    throw std::out_of_range("No package has the id " + productId);
}

} // namespace

void HardPackageViewModel::RaiseRuntimeInitializeEvent() {
    Log::Debug("HardPackageViewModel::RaiseRuntimeInitialize");
    Value().Start->RegisterListener({this, &HardPackageViewModel::OnStart});
    // Not left to the start: a purchase from an earlier run is delivered as soon as the tables are loaded.
    Value().CompleteBuyProduct->RegisterListener({this, &HardPackageViewModel::OnCompleteBuyProduct});
    BaseVariable::RaiseRuntimeInitializeEvent();
}

void HardPackageViewModel::OnStart() {
    // Restored before the conditional opening is listened for, so that the first request already
    // meets the cool-down of the last run.
    Value().AlarmTime->SetValue(StoredTicks::Get(kAlarmKey));
    Value().OpenPopupByCondition->RegisterListener({this, &HardPackageViewModel::OnOpenByCondition});
    Value().OpenPopup->RegisterListener({this, &HardPackageViewModel::OpenPopup});
    Value().ClosePopup->RegisterListener({this, &HardPackageViewModel::OnClose});
    Value().BuyProduct->RegisterListener({this, &HardPackageViewModel::OnBuyProduct});
}

void HardPackageViewModel::OnOpenByCondition() {
    const DateTime now = DateTime::UtcNow();
    // The end of the cool-down is still closed: with 3600 seconds from 12:00:00, the offer is held
    // back at exactly 13:00:00 and free from the next tick on.
    if (Value().PlayDifficult->Value() <= 0 || Value().AlarmTime->Value() >= now.ticks) {
        return;
    }
    OpenPopup();
    // Only the conditional opening starts the cool-down; OpenPopup raised as an event leaves it as
    // it was.
    Value().AlarmTime->SetValue(now.AddSeconds(Value().AlarmCoolTime->Value()).ticks);
    StoredTicks::Set(kAlarmKey, Value().AlarmTime->Value());
}

void HardPackageViewModel::OpenPopup() {
    const PackageProductData& package = Package(Value().ProductId->Value());
    std::vector<std::string> counts;
    for (const int count : ItemCountsOf(package)) {
        counts.push_back(std::to_string(count));
    }
    Value().ProductPrice->SetValue(PackagePrice(package));
    Value().ProductItemCounts->SetValue(std::move(counts));
    Value().ProductGold->SetValue(std::to_string(package.Gold));
    // Set last, so that price, gold and counts are in place when the popup is told to open.
    Value().Visibility->SetValue(true);
}

void HardPackageViewModel::OnBuyProduct() {
    ClickToBuy(Value().ProductId->Value());
}

void HardPackageViewModel::OnCompleteBuyProduct(const std::string& productId) {
    if (productId == Value().ProductId->Value()) {
        // OnClose listens only from OnStart on, so for a purchase delivered earlier the grant
        // below is all that this class does.
        Value().ClosePopup->Raise();
        GrantPackageContents(Package(productId));
    }
}

} // namespace palq
