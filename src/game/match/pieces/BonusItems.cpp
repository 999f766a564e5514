/*
 * Both pieces start their ability at once, but the bomb reports 0.3 seconds later and the cross
 * straight away, with an empty result.
 */
#include "game/match/pieces/BonusItems.hpp"

#include "game/match/abilities/AbilitySystem.hpp"

namespace palq {

void BonusBombItem::Brust(Completion Complete, ItemType /*type*/) {
    constexpr float kFuseSeconds = 0.3f;
    m_AbilityMgr->Ability_BonusBomb(m_Board, 1);
    ReportDestroyedAfter(kFuseSeconds, std::move(Complete));
}

void BonusCrossItem::Brust(Completion Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_BonusCross(m_Board);
    Complete({});
}

} // namespace palq
