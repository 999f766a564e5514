#pragma once

#include "game/screens/popups/BasePopup.hpp"

namespace palq {

/// Sells one power item for gold during a match.
class ItemBuyPopup : public BasePopup {
public:
    /// The PowerItemType on sale. Set before the popup is opened.
    int itemkind = 0;
};

} // namespace palq
