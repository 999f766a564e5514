#pragma once

#include <vector>

#include "engine/ui/Label.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class ChildPopupController;
class IntegerVariable;

/// Sells one booster for gold, over the preparation popup.
class BuyBoostItemPopup : public BasePopup {
public:
    static constexpr int AddItemCount = 1;

    // Set by the scene. The lists are by BoostItemType.
    std::vector<Ref<IntegerVariable>> BoostItemCounts;
    Ref<ui::Label> titletxt;
    Ref<ui::Label> itemname;
    Ref<ui::Label> iteminfo;
    Ref<ui::Label> buylabel;
    Ref<ui::Label> itempricelabel;
    Ref<ChildPopupController> childpop;
    Ref<ui::Label> GoldLabel;
    std::vector<Ref<SceneObject>> itemeffectlist;

    /// The booster on sale; set before each opening.
    int ItemIndex = 0;

    void Init() override;
    /// With too little gold it opens the shop instead.
    void BuyBoostItem();
    void BackButtonClick() override;

private:
    void ShowGold();
    void UpdateGoldValue(int slot);

    int itemprice = 0;
};

} // namespace palq
