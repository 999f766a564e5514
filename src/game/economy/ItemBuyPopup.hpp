#pragma once

#include <vector>

#include "engine/ui/Label.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class ChildPopupController;

/// Sells one power item for gold during a match.
class ItemBuyPopup : public BasePopup {
public:
    /// The PowerItemType on sale. Set before the popup is opened.
    int itemkind = 0;

    Ref<ui::Label> titletxt;
    Ref<ui::Label> itemname;
    Ref<ui::Label> iteminfo;
    Ref<ui::Label> buylabel;
    Ref<ui::Label> itempricelabel;
    Ref<ChildPopupController> childpop;
    Ref<ui::Label> GoldLabel;
    /// The picture of each kind.
    std::vector<Ref<SceneObject>> itemeffectlist;

    void Init() override;
    /// Opens the shop when the gold is short.
    void itembuy();
    void BackButtonClick() override;

private:
    void UpdateGoldValue(int index);
    void ShowGold() const;

    int itemprice = 0;
};

} // namespace palq
