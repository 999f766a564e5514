#pragma once

#include "game/core/tables/TableDatabaseSystem.hpp"

namespace palq {

/// The amounts of gold that a match charges and pays, by their rows in the price list.
struct MatchPrices {
    /// `failCount` is 1 for the first fail of the match.
    static int Continue(int failCount) {
        constexpr int kDearestRow = 3;
        return AtRow(failCount >= 1 && failCount < kDearestRow ? failCount : kDearestRow);
    }

    /// For the first star at 0.
    static int StarReward(int star) {
        constexpr int kFirstRow = 7;
        return AtRow(kFirstRow + star);
    }

    static int BoostItem(int itemIndex) {
        constexpr int kFirstRow = 14;
        return AtRow(kFirstRow + itemIndex);
    }

private:
    static int AtRow(int row) { return TableDatabaseSystem::Instance().m_buyprice.at(row).Gold; }
};

} // namespace palq
