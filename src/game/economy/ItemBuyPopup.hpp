#pragma once

#include "game/screens/popups/GoldSalePopup.hpp"

namespace palq {

/// Sells one power item for gold during a match.
class ItemBuyPopup : public GoldSalePopup {
public:
    /// The PowerItemType on sale. Set before the popup is opened.
    int itemkind = 0;

    void Init() override;
    /// Opens the shop when the gold is short.
    void itembuy();
};

} // namespace palq
