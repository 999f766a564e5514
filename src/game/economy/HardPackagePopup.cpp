/*
 * Copies the package's variables into the popup's labels and sprites as they change, and delays
 * its opening but not its closing.
 */
#include "game/economy/HardPackagePopup.hpp"

#include "engine/core/Strings.hpp"
#include "game/economy/StoreFront.hpp"

namespace palq {

void HardPackagePopup::OnCreate() {
    // The state at creation is applied directly, without the opening delay.
    SetVisibility(Visibility->Value());
    Visibility->PropertyChanged.Add({this, &HardPackagePopup::FollowVisibility});
    ProductGold->PropertyChanged.Add({this, [this] { RewardGold->Text = ProductGold->Value(); }});
    ProductPrice->PropertyChanged.Add({this, [this] { Price->Text = ProductPrice->Value(); }});
    ProductItemCounts->PropertyChanged.Add({this, &HardPackagePopup::ShowItems});
}

void HardPackagePopup::FollowVisibility() {
    // Closing during the delay has to cancel the pending opening, or the popup would come up after
    // it was closed.
    opening.Stop();
    if (Visibility->Value()) {
        opening = StartRoutine(ShowAfterDelay());
    } else {
        SetVisibility(false);
    }
}

Routine HardPackagePopup::ShowAfterDelay() {
    co_await Seconds(static_cast<float>(OpenDelayTime->Value()));
    SetVisibility(true);
}

void HardPackagePopup::ShowItems() const {
    const std::vector<std::string>& texts = *ProductItemCounts->Value();
    PackageItemCounts counts{};
    // Lists of different lengths are tolerated: surplus texts are ignored, and missing or
    // unreadable ones count as 0.
    for (std::size_t kind = 0; kind < std::min(texts.size(), counts.size()); ++kind) {
        counts[kind] = ParseInt(texts[kind]).value_or(0);
    }
    ShowPackageItems(counts, RewardItemCounts, RewardItemSprites);
}

} // namespace palq
