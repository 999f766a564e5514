/*
 * Answers what a cell's piece and its stack of layers allow at this moment. Plain tests read a
 * flag of the piece, the IsPanel tests combine the flags of the stack, and most IsNow tests join
 * both, some adding the burst and fall states. Gravity, matching and jam rely on these answers, so
 * a change here reaches them too.
 */
#include <algorithm>

#include "game/match/board/Board.hpp"
#include "game/match/layers/ConveyerBeltPanel.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {
namespace {

using Stack = std::vector<Ref<Panel>>;

// An empty stack gives true, so a cell without layers permits everything; SomeHas gives false for
// it.
bool AllHave(const Stack& stack, bool Panel::* flag) {
    return std::ranges::all_of(stack, flag);
}

bool SomeHas(const Stack& stack, bool Panel::* flag) {
    return std::ranges::any_of(stack, flag);
}

} // namespace

// A piece that is inactive in the scene counts as absent here, whereas the flag tests below look
// only at m_Item.
bool Board::IsItemExist() const {
    return m_Item && m_Item->Object().IsActiveInScene();
}

bool Board::IsItemMatch() const {
    return m_Item && m_Item->Match;
}

bool Board::IsItemSwitch() const {
    return m_Item && m_Item->Switch;
}

bool Board::IsItemDrop() const {
    return m_Item && m_Item->Drop;
}

bool Board::IsItemBrust() const {
    return m_Item && m_Item->m_Brust;
}

bool Board::IsItemArountBrust() const {
    return m_Item && m_Item->ArountBrust;
}

bool Board::IsItemHaveNextItem() const {
    return m_Item && m_Item->HaveNextItem;
}

bool Board::Holds(ItemType type) const {
    return IsItemExist() && m_Item->m_ItemType == type;
}

bool Board::IsPanelItemExist() const {
    return AllHave(m_ListPanel, &Panel::ItemExist);
}

bool Board::IsPanelItemDrop() const {
    return AllHave(m_ListPanel, &Panel::ItemDrop);
}

bool Board::IsPanelItemMatch() const {
    return AllHave(m_ListPanel, &Panel::ItemMatch);
}

bool Board::IsPanelItemSwitch() const {
    return AllHave(m_ListPanel, &Panel::ItemSwitch);
}

bool Board::IsPanelItemBrust() const {
    return AllHave(m_ListPanel, &Panel::ItemBrust);
}

bool Board::IsPanelAllBrust() const {
    return AllHave(m_ListPanel, &Panel::PanelBrust);
}

bool Board::IsPanelDestory() const {
    return AllHave(m_ListPanel, &Panel::PanelDestroy);
}

bool Board::IsPanelArountBrust() const {
    return SomeHas(m_ListPanel, &Panel::ArountBrust);
}

bool Board::IsPanelTogetherMission() const {
    return SomeHas(m_ListPanel, &Panel::TogetherMission);
}

// A cage lets a piece be in the cell but does not let it drop.
bool Board::IsPanelCage() const {
    return std::ranges::any_of(m_ListPanel,
                               [](const Ref<Panel>& panel) { return panel->ItemExist && !panel->ItemDrop; });
}

bool Board::IsPanelNeverMission() const {
    return std::ranges::any_of(m_ListPanel,
                               [](const Ref<Panel>& panel) { return !panel->TogetherMission && !panel->PanelDestroy; });
}

// Such a layer keeps pieces out and cannot be destroyed, so GravityDropItemRow refuses the cell
// outright.
bool Board::IsPanelFixed() const {
    return std::ranges::any_of(m_ListPanel,
                               [](const Ref<Panel>& panel) { return !panel->ItemExist && !panel->PanelDestroy; });
}

// Only the top layer, the last in the list, decides. IsNowPanelBrust goes first because it rules
// out an empty list before back() is called.
bool Board::IsPanelBrustDestroy() const {
    return IsNowPanelBrust() && m_ListPanel.back()->PanelDestroy;
}

bool Board::IsNowPanelBrust() const {
    return !m_ListPanel.empty() && m_ListPanel.back()->PanelBrust;
}

// A cell whose layer keeps pieces out is not empty in this sense, so gravity does not try to fill
// it.
bool Board::IsNowItemEmpty() const {
    return !IsItemExist() && IsPanelItemExist();
}

bool Board::IsNowItemMatch() const {
    return IsItemMatch() && IsPanelItemMatch();
}

bool Board::IsNowItemSwitch() const {
    return IsItemSwitch() && IsPanelItemSwitch();
}

// Asks whether the piece itself can match, without regard to layers that forbid matching; for
// switching, the layers do count.
bool Board::IsNowMatchSwitch() const {
    return IsItemMatch() && IsNowItemSwitch();
}

// m_ItemBrusting keeps a burst that is under way from being started again.
bool Board::IsNowItemBrust() const {
    return IsItemExist() && IsPanelItemBrust() && IsItemBrust() && !m_ItemBrusting;
}

bool Board::IsNowPanelBrustDestroy() const {
    return IsPanelBrustDestroy() && !m_PanelBrusting;
}

bool Board::IsNowBoardBrust() const {
    return IsNowItemBrust() || IsNowPanelBrustDestroy();
}

// On a warp entry the cell must hold a piece, so callers test IsItemExist first. With one entry, a
// piece that has passed once is held.
bool Board::IsHeldByWarp() const {
    return m_IsWarpInBoard && m_Item->m_WarpPassCount >= *m_WarpCount;
}

bool Board::IsNowItemDrop() const {
    return !m_ItemBrusting && !m_DropAnim && IsItemExist() && IsItemDrop() && IsPanelItemDrop() && !IsHeldByWarp();
}

// Leaves out passing states and accepts an empty cell. While a piece is falling in, IsNowItemDrop
// is false, but this can be true, which lets GravityDropItemRow report that the line still
// delivers.
bool Board::IsCondItemDrop() const {
    return IsPanelItemExist() && IsPanelItemDrop() && (!IsItemExist() || (IsItemDrop() && !IsHeldByWarp()));
}

bool Board::HasPanel(PanelType type) const {
    return std::ranges::find(m_ListPanel, type, &Panel::m_PanelType) != m_ListPanel.end();
}

// Gives the lowest layer of the type in the stack, or null.
Ref<Panel> Board::GetPanel(PanelType type) const {
    const auto found = std::ranges::find(m_ListPanel, type, &Panel::m_PanelType);
    return found != m_ListPanel.end() ? *found : nullptr;
}

// Belts are kept outside m_ListPanel, so GetPanel would not find them; the belt is picked by its
// board from the common list.
Ref<ConveyerBeltPanel> Board::GetConveyerBeltPanel() const {
    const auto found =
        std::ranges::find_if(*m_ListConveyerBeltPanel, [this](const auto& belt) { return belt->m_Board == this; });
    return found != m_ListConveyerBeltPanel->end() ? *found : nullptr;
}

} // namespace palq
