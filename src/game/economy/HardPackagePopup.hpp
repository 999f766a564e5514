/*
 * Declares a view that makes no decisions about the offer: it reads variables, switches Root on
 * and off, and passes button presses on as events.
 */
#pragma once

#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "messaging/Events.hpp"

namespace palq {

/// Shows the hard levels' package as its variables say.
class HardPackagePopup : public Component {
public:
    Ref<BoolVariable> Visibility;
    Ref<IntegerVariable> OpenDelayTime;
    Ref<StringVariable> ProductPrice;
    Ref<StringVariable> ProductGold;
    // One decimal text for each kind of item, matched to PackageItemCounts by position.
    Ref<StringsVariable> ProductItemCounts;
    Ref<GameEvent> BuyProduct;
    Ref<GameEvent> Exit;

    Ref<SceneObject> Root;
    Ref<ui::Label> Price;
    Ref<ui::Label> RewardGold;
    std::vector<Ref<ui::Label>> RewardItemCounts;
    std::vector<Ref<ui::Image>> RewardItemSprites;

    void SetVisibility(bool value) const { Root->SetActive(value); }
    void OnBuyButton() const { BuyProduct->Raise(); }
    void OnExit() const { Exit->Raise(); }

private:
    void OnCreate() override;
    void FollowVisibility();
    Routine ShowAfterDelay();
    void ShowItems() const;

    // The opening that is waiting out its delay, kept so that the next change of Visibility can
    // cancel it.
    RoutineHandle opening;
};

} // namespace palq
