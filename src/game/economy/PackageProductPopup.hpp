#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Grid.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/tables/TableRows.hpp"
#include "game/economy/GoldCountingPopup.hpp"

namespace palq {

/// The card of one package.
class Specialitem : public Component {
public:
    Ref<ui::Label> Title;
    Ref<ui::Label> LimitedText;
    Ref<ui::Label> goldcnt;
    std::vector<Ref<ui::Label>> ItemCounts;
    std::vector<Ref<ui::Image>> ItemSprites;
    /// The cover of a card that is sold out, and the words on it.
    Ref<ui::Image> closebg;
    Ref<ui::Label> closebutton;
    /// May be empty.
    Ref<SceneObject> LimitedIcon;
    /// Says that the package is sold once, sold out or not.
    Ref<ui::Label> oktxt;
    Ref<ui::Label> price;
    PackageProductData ProductData;
    Ref<ui::Image> goldcoin;
    Ref<ui::Button> ConfirmCollider;

    void Init(const PackageProductData& productData);
    void SpecialbuyClick() const;
};

/// Sells the packages of gold and items that can be bought once.
class PackageProductPopup : public GoldCountingPopup {
public:
    Ref<ui::Grid> m_Grid;
    Ref<ui::Label> titletxt;
    Ref<ui::Label> HelpText;
    Ref<ui::Label> GoldLabel;

    void Init() override;
    void GridSetting() const;
    /// Grants the package, whether the popup is open or not.
    void BuyResult(const std::string& productId);
    void AddMyGold() { StartCountUp(*GoldLabel); }
    void ExitClick() const;
    void BackButtonClick() override { ExitClick(); }
};

} // namespace palq
