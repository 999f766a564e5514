/*
 * Chooses a cell worth hitting by trying groups of targets from the most urgent to the least,
 * stopping at the first group that yields any, and drawing one of its cells at random. Most groups
 * come from running a test over the board's cells in order, with Serves deciding whether a cell
 * helps a given goal. Food goals take another path, since the cells around the food's way matter
 * and not the food's own. The goals are read from MissionViewModel and the cells from m_MatchMgr,
 * so both must be set up first. The board itself is only read.
 */
#include <algorithm>
#include <array>

#include "engine/core/Random.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/layers/CakePanel.hpp"
#include "game/match/pieces/TimeBombItem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

bool IsUncaged(const Board& cell) {
    return !cell.HasPanel(PanelType::Bottle_Cage);
}

// Keeps a cell whose piece or panel is already bursting from being chosen again.
bool IsIdle(const Board& cell) {
    return !cell.m_ItemBrusting && !cell.m_PanelBrusting;
}

bool OffersPiece(const Board& cell, ItemType kind) {
    return cell.Holds(kind) && cell.IsNowItemBrust() && IsUncaged(cell);
}

bool OffersLayer(const Board& cell, PanelType kind) {
    return IsIdle(cell) && cell.HasPanel(kind) && IsUncaged(cell);
}

// A cell without panels qualifies at once, and the early exit of the || keeps front() from being
// called on an empty list. Otherwise the front panel alone decides: it must be burstable and have
// Defence left.
bool WantsJam(const Board& cell) {
    if (!IsIdle(cell) || cell.IsPanelNeverMission() || cell.HasPanel(PanelType::Jam)) {
        return false;
    }
    return cell.m_ListPanel.empty() || (cell.m_ListPanel.front()->PanelBrust && cell.m_ListPanel.front()->Defence > 0);
}

// Pairs a goal with the piece to hit for it, which need not share its name: the Bottle goal is
// served by Key pieces.
struct PieceGoal {
    MissionKind kind;
    ItemType piece;
};

/// The goals that count a kind of piece.
constexpr std::array kPieceGoals{
    PieceGoal{MissionKind::Donut, ItemType::Donut},       PieceGoal{MissionKind::Clam, ItemType::Clam},
    PieceGoal{MissionKind::Spiral, ItemType::Spiral},     PieceGoal{MissionKind::Bottle, ItemType::Key},
    PieceGoal{MissionKind::TimeBomb, ItemType::TimeBomb}, PieceGoal{MissionKind::FireTimeBomb, ItemType::FireTimeBomb},
    PieceGoal{MissionKind::Bear, ItemType::JellyBear},
};

struct LayerGoal {
    MissionKind kind;
    PanelType layer;
};

/// The goals that count a kind of layer that any hit on it serves.
constexpr std::array kLayerGoals{
    LayerGoal{MissionKind::Bread, PanelType::Bread_Block},       LayerGoal{MissionKind::IceCage, PanelType::Ice_Cage},
    LayerGoal{MissionKind::Cracker, PanelType::Cracker},         LayerGoal{MissionKind::S_Tree, PanelType::S_Tree},
    LayerGoal{MissionKind::IceCream, PanelType::IceCream_Block},
};

/// Whether a hit on the cell itself helps the goal.
bool Serves(const Board& cell, MissionKind kind) {
    if (kind >= MissionKind::Red && kind <= MissionKind::Orange) {
        // Relies on ColorType and the colour goals having equal numeric values. OffersPiece comes
        // first, so m_Item is read only where the cell holds a piece.
        return OffersPiece(cell, ItemType::Normal) && ToInt(cell.m_Item->m_Color) == ToInt(kind);
    }
    if (const auto goal = std::ranges::find(kPieceGoals, kind, &PieceGoal::kind); goal != kPieceGoals.end()) {
        return OffersPiece(cell, goal->piece);
    }
    if (const auto goal = std::ranges::find(kLayerGoals, kind, &LayerGoal::kind); goal != kLayerGoals.end()) {
        return OffersLayer(cell, goal->layer);
    }
    switch (kind) {
    case MissionKind::LollyCage:
        return IsIdle(cell) && cell.HasPanel(PanelType::Lolly_Cage);
    case MissionKind::Wafer:
        return OffersLayer(cell, PanelType::Wafer_floor) && cell.IsNowPanelBrustDestroy() &&
               !cell.HasPanel(PanelType::Ring);
    case MissionKind::Relic:
        // A relic is a target only while Relic_Hide is on the cell too; once that is gone, a
        // further hit there does not serve the goal.
        return OffersLayer(cell, PanelType::Relic) && cell.HasPanel(PanelType::Relic_Hide) && !cell.m_IsRingBoard;
    case MissionKind::Jam:
        return WantsJam(cell);
    default:
        return false;
    }
}

bool IsFood(MissionKind kind) {
    return kind >= MissionKind::StrawberryCake && kind <= MissionKind::Hamburger;
}

bool HoldsFreeFood(const Board& cell) {
    return cell.IsItemExist() && cell.m_Item->m_ItemType >= ItemType::Misson_Food1 &&
           cell.m_Item->m_ItemType <= ItemType::Misson_Food6 && IsUncaged(cell) &&
           !cell.HasPanel(PanelType::Lolly_Cage);
}

const std::vector<MissionInfo>& Goals() {
    return MissionViewModel::Instance->List_MsInfo_PC;
}

// Ignores the count, so a goal that has been met still answers true. HasOpenGoal is the one that
// asks for something left to do.
bool HasGoal(MissionKind kind) {
    return std::ranges::count(Goals(), kind, &MissionInfo::kind) > 0;
}

// Foods are interchangeable here: asked about StrawberryCake, it answers true when only Hamburger
// has a count above 0.
bool HasOpenGoal(MissionKind kind) {
    return std::ranges::any_of(Goals(), [kind](const MissionInfo& goal) {
        return goal.count > 0 && (goal.kind == kind || (IsFood(goal.kind) && IsFood(kind)));
    });
}

/// In the order of their priority. One food stands for them all.
constexpr std::array kPriorityGoals{MissionKind::Relic, MissionKind::Wafer, MissionKind::Jam,
                                    MissionKind::StrawberryCake, MissionKind::Clam};

} // namespace

// Each later group is tried only while the list is empty, so their order is the priority.
// Countdown pieces at 5 or less come before any goal.
Ref<Board> AbilitySystem::GetFlyTargetBoard(bool isJam) const {
    constexpr int kUrgentCount = 5;
    Boards list;
    GetTimeBombTargetBoards(kUrgentCount, list);
    if (list.empty()) {
        GetFireTimeBombTargetBoards(kUrgentCount, list);
    }
    if (list.empty()) {
        GetCombineBreadTargetBoards(list);
    }
    if (list.empty()) {
        AppendPriorityGoalBoards(isJam, list);
    }
    if (list.empty()) {
        AppendOtherGoalBoards(list);
    }
    // Keys are tried here only in a level without a Bottle goal. Where there is one,
    // AppendOtherGoalBoards has already looked for them while its count was above 0.
    if (list.empty() && !HasGoal(MissionKind::Bottle)) {
        GetMissionTargetBoards(MissionKind::Bottle, list);
    }
    if (list.empty()) {
        AppendHittableBoards(list);
    }
    if (list.empty()) {
        AppendWhere(list, [](const Board& cell) { return cell.IsNowItemBrust() && !cell.m_IsCombineBoard; });
    }
    return list.empty() ? nullptr : Random::Pick(list);
}

// Appends without looking for duplicates, so a cell added by two calls is in the list twice.
void AbilitySystem::AppendWhere(Boards& list, const std::function<bool(const Board&)>& test) const {
    for (const Ref<Board>& cell : m_MatchMgr->ListBoard) {
        if (test(*cell)) {
            list.push_back(cell);
        }
    }
}

void AbilitySystem::GetTimeBombTargetBoards(int maxBombCount, Boards& list) const {
    AppendCountdownBoards(ItemType::TimeBomb, maxBombCount, list);
}

void AbilitySystem::GetFireTimeBombTargetBoards(int maxBombCount, Boards& list) const {
    AppendCountdownBoards(ItemType::FireTimeBomb, maxBombCount, list);
}

void AbilitySystem::AppendCountdownBoards(ItemType kind, int maxBombCount, Boards& list) const {
    AppendWhere(list, [&](const Board& cell) {
        // The limit is inclusive: with a maximum of 5, a count of 5 qualifies and 6 does not. The
        // kind is checked before the cast to CountdownItem.
        return OffersPiece(cell, kind) && cell.m_Item.As<CountdownItem>()->TimeBombCount() <= maxBombCount;
    });
}

void AbilitySystem::GetCombineBreadTargetBoards(Boards& list) const {
    AppendWhere(list, [](const Board& cell) {
        const Ref<Panel> bread = cell.GetPanel(PanelType::CombineBread);
        // Bread with a Defence of 1 or less is passed over.
        return bread && bread->Defence > 1 && cell.IsNowPanelBrust() && IsUncaged(cell);
    });
}

void AbilitySystem::GetMissionTargetBoards(MissionKind mskind, Boards& list) const {
    // Any food kind gives the same list, as the path is gathered for all foods at once.
    if (IsFood(mskind)) {
        AppendFoodPathBoards(list);
    } else {
        AppendWhere(list, [mskind](const Board& cell) { return Serves(cell, mskind); });
    }
}

// Only the first wanted goal is used, even if it finds no cell; the caller then moves on to its
// next group. With Jam and a food both open and isJam false, Jam is skipped and the food is used.
void AbilitySystem::AppendPriorityGoalBoards(bool isJam, Boards& list) const {
    for (const MissionKind kind : kPriorityGoals) {
        const bool isWanted = kind == MissionKind::Relic ? HasGoal(kind) : HasOpenGoal(kind);
        if (isWanted && (kind != MissionKind::Jam || isJam)) {
            GetMissionTargetBoards(kind, list);
            return;
        }
    }
}

// Gathers for all remaining open goals together. A cell that serves two of them is added twice and
// so has two chances in the draw.
void AbilitySystem::AppendOtherGoalBoards(Boards& list) const {
    for (const MissionInfo& goal : Goals()) {
        if (goal.count > 0 && !IsFood(goal.kind) && std::ranges::count(kPriorityGoals, goal.kind) == 0) {
            GetMissionTargetBoards(goal.kind, list);
        }
    }
}

// Foods go into a list of their own, so that their cells do not become targets merely for holding
// them. The targets are the burstable cells that DropReference gives for each food, and a cell
// shared by two foods is added twice.
void AbilitySystem::AppendFoodPathBoards(Boards& list) const {
    Boards foods;
    AppendWhere(foods, HoldsFreeFood);
    for (const Ref<Board>& food : foods) {
        for (const Ref<Board>& next : food->DropReference()) {
            if (!next || !next->IsNowBoardBrust()) {
                continue;
            }
            if (!next->m_IsCakeBoard) {
                // Any quarter of a cake leads to its CakePanel_A, and from there to the quarters
                // that remain, so a hit on any part of the cake counts as clearing the way.
                list.push_back(next);
            } else if (const auto quarter = next->GetPanel<BaseCakePanel>(); quarter && quarter->CakePanel_A) {
                GetRemainCakeBoard(*quarter->CakePanel_A, list);
            }
        }
    }
}

void AbilitySystem::AppendHittableBoards(Boards& list) const {
    for (const Ref<Board>& cell : m_MatchMgr->ListBoard) {
        if (cell->m_ItemBrusting || !cell->IsNowPanelBrustDestroy() || cell->m_IsCombineBoard) {
            continue;
        }
        if (!cell->m_IsCakeBoard) {
            // Only the quarter that is its own CakePanel_A expands the cake. The scan meets all
            // the quarters, and without this test each would add the same cells again.
            list.push_back(cell);
        } else if (const auto quarter = cell->GetPanel<BaseCakePanel>(); quarter && quarter->CakePanel_A == quarter) {
            GetRemainCakeBoard(*quarter, list);
        }
    }
}

// Starts from the top left cell and visits the 2 x 2 block. The neighbours are used without a null
// check, so the whole cake must lie on the board. A quarter counts as eaten at -1, not at 0:
// Defences of 2, -1, 0 and 1 add three cells.
void AbilitySystem::GetRemainCakeBoard(const BaseCakePanel& CakePanel_A, Boards& list) {
    constexpr int kEaten = -1;
    const Ref<Board>& first = CakePanel_A.m_Board;
    for (const Ref<Board>& cell : {first, first->Right(), first->Bottom(), first->BottomRight()}) {
        if (const auto quarter = cell->GetPanel<BaseCakePanel>(); quarter && quarter->Defence != kEaten) {
            list.push_back(cell);
        }
    }
}

} // namespace palq
