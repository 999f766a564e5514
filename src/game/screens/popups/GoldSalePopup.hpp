#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class ChildPopupController;

/// Sells one of a few things for gold: its picture, its name, what it does, and its price on the button. With too
/// little gold the shop opens instead, and the balance is shown again once the shop has closed.
class GoldSalePopup : public BasePopup {
public:
    // Set by the scene.
    Ref<ui::Label> titletxt;
    Ref<ui::Label> itemname;
    Ref<ui::Label> iteminfo;
    Ref<ui::Label> buylabel;
    Ref<ui::Label> itempricelabel;
    Ref<ChildPopupController> childpop;
    Ref<ui::Label> GoldLabel;
    /// The picture of each thing on sale, by its index.
    std::vector<Ref<SceneObject>> itemeffectlist;

    void BackButtonClick() override;

protected:
    /// Shows the thing at `index` with its texts, and the balance.
    void ShowOffer(int index, const std::string& name, const std::string& info, int price);
    /// Takes the price and shows what is left; or, with too little gold, opens the shop and returns false.
    bool Pay();

private:
    void ShowGold() const;
    void UpdateGoldValue(int slot);

    int itemprice = 0;
};

} // namespace palq
