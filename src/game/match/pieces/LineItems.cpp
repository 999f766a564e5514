/*
 * Fires straight-line blasts from special pieces and picks the stronger ability when two of them
 * are swapped. LineItem holds the shared flow for bursts and combinations, while the subclasses
 * supply the abilities through Fire, CombineWithButterfly and CombineWithLine. CheckCombine is
 * virtual, so CombineBrust accepts just the partners that the actual piece allows.
 */
#include "game/match/pieces/LineItems.hpp"

#include "game/match/abilities/AbilitySystem.hpp"

namespace palq {

void LineItem::Brust(Completion Complete, ItemType /*type*/) {
    Fire();
    Complete({});
}

bool LineItem::CheckCombine(ItemType combinetype) const {
    // This depends on the order of ItemType: the accepted partners must lie between Butterfly and
    // Line_Y.
    return combinetype >= ItemType::Butterfly && combinetype <= ItemType::Line_Y;
}

void LineItem::CombineBrust(ItemType combinetype, Completion Complete) {
    Item::CombineBrust(combinetype, Complete);
    // Butterfly also passes CheckCombine, so it has to be tested first.
    if (combinetype == ItemType::Butterfly) {
        CombineWithButterfly();
        Complete({});
    } else if (CheckCombine(combinetype)) {
        CombineWithLine();
        ReportDestroyedAfter(0, std::move(Complete));
    } else {
        Complete({});
    }
}

void LineItem::CombineWithLine() {
    m_AbilityMgr->Ability_LineLine();
}

void LineItem::MissionApply() {
    CountGoal(MissionType::OrderS, MissionKind::Line);
    // A line swapped with a line counts for two goals, its own and that of the pair.
    if (m_Conbinetype == ItemType::Line_X || m_Conbinetype == ItemType::Line_Y) {
        CountGoal(MissionType::OrderS, MissionKind::Line_Line);
    }
}

void LineXItem::Fire() {
    m_AbilityMgr->Ability_LineX(m_Board, m_Color);
}

void LineXItem::CombineWithButterfly() {
    m_AbilityMgr->Ability_LineXButterfly();
}

void LineYItem::Fire() {
    m_AbilityMgr->Ability_LineY(m_Board, m_Color);
}

void LineYItem::CombineWithButterfly() {
    m_AbilityMgr->Ability_LineYButterfly();
}

bool LineCItem::CheckCombine(ItemType combinetype) const {
    // The wider range lets a cross combine with another cross as well.
    return combinetype >= ItemType::Butterfly && combinetype <= ItemType::Line_C;
}

void LineCItem::Fire() {
    m_AbilityMgr->Ability_Cross(m_Board, m_Color);
}

void LineCItem::CombineWithButterfly() {
    m_AbilityMgr->Ability_CrossButterfly();
}

void LineCItem::CombineWithLine() {
    m_AbilityMgr->Ability_CrossLine();
}

void LineCItem::MissionApply() {
    CountGoal(MissionType::OrderS, MissionKind::Cross);
    switch (m_Conbinetype) {
    case ItemType::Line_X:
    case ItemType::Line_Y:
        CountGoal(MissionType::OrderS, MissionKind::Cross_Line);
        break;
    case ItemType::Line_C:
        CountGoal(MissionType::OrderS, MissionKind::Cross_Cross);
        break;
    default:
        break;
    }
}

} // namespace palq
