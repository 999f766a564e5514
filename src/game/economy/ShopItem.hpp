#pragma once

#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace palq {

/// A cell of the shop that sells coins.
class ShopItem : public Component {
public:
    Ref<ui::Label> paylabel;
    Ref<ui::Label> goldlabel;
    Ref<ui::Image> goldicon;
    Ref<ui::Label> salegold;
    Ref<ui::Label> beforesalegold;
    /// Takes the place of `goldlabel` during the super sale.
    Ref<SceneObject> shopsale;
    Ref<ui::Image> mostpopular;
    Ref<ui::Image> bestvalue;
    /// Its row of the shop's table.
    int itemindex = 0;

    void Init(int index);
    void GoldSetting(int gold) const { goldlabel->Text = std::to_string(gold); }
    void PaySetting(std::string pay) const { paylabel->Text = std::move(pay); }
    void GoldSpriteSetting(std::string_view sprname) const { goldicon->SetSpriteName(sprname); }
    void SaleGoldSetting(int beforeglod, int nowgold) const;
    void displaymostpopular(bool active) const { mostpopular->Object().SetActive(active); }
    void displaybestvalue(bool active) const { bestvalue->Object().SetActive(active); }
    void BuyCoinClick() const;
};

/// The cell of the shop that sells the end of the ads.
class ShopItemAdFree : public Component {
public:
    /// Covers the cell once the player owns it.
    Ref<ui::Image> m_restorebg;
    int itemindex = 0;
    Ref<ui::Label> pricetxt;

    void Init(int index) { itemindex = index; }
    void PaySetting(std::string pay) const { pricetxt->Text = std::move(pay); }
    void BuyCoinClick() const;
};

} // namespace palq
