/*
 * Bursts a bomb alone, or together with the special piece it is combined with. CombineBrust
 * chooses the ability by the partner, and MissionApply counts the bomb and then the combination,
 * by m_Conbinetype.
 */
#include "game/match/pieces/BombItem.hpp"

#include "game/match/abilities/AbilitySystem.hpp"

namespace palq {
namespace {

// In rings of cells.
constexpr int kRange = 1;
constexpr int kDoubleRange = 2;

} // namespace

void BombItem::Brust(Completion Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_Bomb(m_Board, this, kRange, ReportDestroyed(std::move(Complete)));
}

bool BombItem::CheckCombine(ItemType combinetype) const {
    // Relies on the order of ItemType: a kind placed between these two would be accepted here, yet
    // end in the default of CombineBrust.
    return combinetype >= ItemType::Butterfly && combinetype <= ItemType::Bomb;
}

void BombItem::CombineBrust(ItemType combinetype, Completion Complete) {
    // Complete is not moved, because the cases below still need it.
    Item::CombineBrust(combinetype, Complete);
    switch (combinetype) {
    case ItemType::Butterfly:
        m_AbilityMgr->Ability_BombButterfly(m_Board);
        // This ability is given no completion, so the answer has to come from here.
        Complete({});
        break;
    case ItemType::Line_X:
    case ItemType::Line_Y:
        m_AbilityMgr->Ability_BombLine(m_Color, ReportDestroyed(Complete));
        break;
    case ItemType::Line_C:
        m_AbilityMgr->Ability_BombCross(m_Color, ReportDestroyed(Complete));
        break;
    case ItemType::Bomb:
        m_AbilityMgr->Ability_BombBomb(m_Board, kDoubleRange, ReportDestroyed(Complete));
        break;
    default:
        Complete({});
        break;
    }
}

void BombItem::MissionApply() {
    CountGoal(MissionType::OrderS, MissionKind::Bomb);
    // With Line_X the goals get one Bomb and one Bomb_Line; with Butterfly, just the Bomb.
    switch (m_Conbinetype) {
    case ItemType::Line_X:
    case ItemType::Line_Y:
        CountGoal(MissionType::OrderS, MissionKind::Bomb_Line);
        break;
    case ItemType::Line_C:
        CountGoal(MissionType::OrderS, MissionKind::Bomb_Cross);
        break;
    case ItemType::Bomb:
        CountGoal(MissionType::OrderS, MissionKind::Bomb_Bomb);
        break;
    default:
        break;
    }
}

} // namespace palq
