#pragma once

#include <string>

#include "messaging/Events.hpp"

namespace palq {

struct HardPackageViewModelProperties {
    Ref<BoolVariable> Visibility;
    Ref<StringVariable> ProductPrice;
    Ref<StringVariable> ProductId;
    Ref<StringVariable> ProductGold;
    Ref<StringsVariable> ProductItemCounts;
    Ref<IntegerVariable> PlayDifficult;
    /// The ticks of the local clock before which the offer does not open by itself.
    Ref<LongVariable> AlarmTime;
    /// In seconds, both.
    Ref<IntegerVariable> AlarmCoolTime;
    Ref<IntegerVariable> OpenDelayTime;

    Ref<GameEvent> Start;
    Ref<GameEvent> OpenPopupByCondition;
    Ref<GameEvent> OpenPopup;
    Ref<GameEvent> BuyProduct;
    /// Carries the id of whichever product was bought.
    Ref<StringEvent> CompleteBuyProduct;
    Ref<GameEvent> ClosePopup;
};

/// The package that is offered on hard levels, now and then, and can be bought again and again.
class HardPackageViewModel : public BaseVariable<HardPackageViewModelProperties> {
public:
    void RaiseRuntimeInitializeEvent() override;

private:
    void OnStart();
    void OnOpenByCondition();
    void OpenPopup();
    void OnBuyProduct();
    void OnCompleteBuyProduct(const std::string& productId);
    void OnClose() { Value().Visibility->SetValue(false); }
};

} // namespace palq
