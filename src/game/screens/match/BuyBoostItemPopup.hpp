#pragma once

#include <vector>

#include "game/screens/popups/GoldSalePopup.hpp"

namespace palq {

class IntegerVariable;

/// Sells one booster for gold, over the preparation popup.
class BuyBoostItemPopup : public GoldSalePopup {
public:
    static constexpr int AddItemCount = 1;

    // Set by the scene. The list is by BoostItemType.
    std::vector<Ref<IntegerVariable>> BoostItemCounts;

    /// The booster on sale; set before each opening.
    int ItemIndex = 0;

    void Init() override;
    /// With too little gold it opens the shop instead.
    void BuyBoostItem();
};

} // namespace palq
