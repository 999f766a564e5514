/*
 * Scores the cells of the board in play by what a burst there would do for the open goals. The
 * constructor works in passes: the worth of pieces and layers, then a small bonus around targets,
 * which reads the first pass, then bonuses for cells whose burst would move food or a hunter. On
 * levels with a food mission it also measures the way to the arrivals, which OfMoving compares.
 * The stored values are a snapshot and go stale once the board changes, whereas the static methods
 * read the live board and mission.
 */
#include "playtest/match/BoardValues.hpp"

#include <algorithm>
#include <map>
#include <ranges>

#include "game/match/layers/CrackerPanel.hpp"
#include "game/match/layers/FoodArvPanel.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

constexpr float kAnyPiece = 0.1f;
constexpr float kGoalPiece = 1;
constexpr float kScarceGoalPiece = 3;
// Also the threshold from which ValueCellsNearTargets takes a cell for a target, so changing it
// changes which cells get that bonus.
constexpr float kGoalLayer = 2;
/// Whatever is in the way is worth clearing, goal or not.
constexpr float kObstacle = 0.7f;
constexpr float kFoodStep = 1.5f;
// The starting distance in FindWaysToArrivals; cells from which no arrival can be reached keep it.
constexpr float kFarAway = 60;

// Normal pieces are missing because OfPiece judges them by colour. A type without an entry counts
// as no goal.
const std::map<ItemType, MissionKind> kPieceGoals = {
    {ItemType::Donut, MissionKind::Donut},       {ItemType::Clam, MissionKind::Clam},
    {ItemType::Spiral, MissionKind::Spiral},     {ItemType::JellyBear, MissionKind::Bear},
    {ItemType::Line_X, MissionKind::Line},       {ItemType::Line_Y, MissionKind::Line},
    {ItemType::Line_C, MissionKind::Cross},      {ItemType::Bomb, MissionKind::Bomb},
    {ItemType::Rainbow, MissionKind::Rainbow},   {ItemType::Key, MissionKind::Bottle},
    {ItemType::TimeBomb, MissionKind::TimeBomb}, {ItemType::FireTimeBomb, MissionKind::FireTimeBomb},
};

const std::map<PanelType, MissionKind> kLayerGoals = {
    {PanelType::Bread_Block, MissionKind::Bread}, {PanelType::Lolly_Cage, MissionKind::LollyCage},
    {PanelType::Ice_Cage, MissionKind::IceCage},  {PanelType::Cracker, MissionKind::Cracker},
    {PanelType::S_Tree, MissionKind::S_Tree},     {PanelType::Wafer_floor, MissionKind::Wafer},
    {PanelType::Relic_Hide, MissionKind::Relic},  {PanelType::IceCream_Block, MissionKind::IceCream},
};

template <class Kind>
bool IsGoal(const std::map<Kind, MissionKind>& goals, Kind kind) {
    const auto goal = goals.find(kind);
    return goal != goals.end() && BoardValues::Wants(goal->second);
}

bool HoldsFood(const Board& board) {
    // Relies on the food types standing next to each other in the enum.
    return board.m_Item && board.m_Item->m_ItemType >= ItemType::Misson_Food1 &&
           board.m_Item->m_ItemType <= ItemType::Misson_Food6;
}

bool HasGoalLayer(const Board& board) {
    return std::ranges::any_of(board.m_ListPanel,
                               [](const Ref<Panel>& layer) { return IsGoal(kLayerGoals, layer->m_PanelType); });
}

/// The layer that a hit on the cell would reach.
Ref<Panel> HittableLayer(const Board& board) {
    // Walks from the back of the list, where the top layer is. Jam is passed over, and the first
    // other layer decides alone: if it cannot be hit, the answer is null even when one beneath it
    // could be.
    for (const Ref<Panel>& layer : std::views::reverse(board.m_ListPanel)) {
        if (layer->m_PanelType != PanelType::Jam) {
            return layer->PanelBrust && layer->Defence > 0 ? layer : nullptr;
        }
    }
    return nullptr;
}

/// The cell into which this one's piece would fall.
Ref<Board> Downstream(const Board& board) {
    // GetDropBoard names the cell from which a cell draws its piece, so the way down is found by
    // searching for the cell that draws from this one. The result is null where nothing does, as
    // at the end of a column.
    const auto& boards = MatchModel::Instance->ListBoard;
    const auto found = std::ranges::find_if(boards, [&](const Ref<Board>& other) {
        return !other->IsPanelFixed() && !other->IsHole() && other->GetDropBoard() == &board;
    });
    return found == boards.end() ? nullptr : *found;
}

/// How many moves a hunter has left before it arrives.
int StepsUpstream(const Board& board) {
    int steps = 0;
    // The bound ends the walk even if the chain of cells should lead back into itself.
    for (Ref<Board> cell = board.GetDropBoard(); cell && steps < kBoardSize; cell = cell->GetDropBoard()) {
        ++steps;
    }
    return steps;
}

} // namespace

bool BoardValues::Wants(MissionKind kind) {
    return MissionViewModel::Instance->GetMissionLeftCnt(MissionType::OrderN, kind) > 0;
}

BoardValues::BoardValues() {
    constexpr float kHunterAtTheTop = 6;
    const auto& boards = MatchModel::Instance->ListBoard;
    for (const Ref<Board>& board : boards) {
        burst.at(board->Index()) = OfPiece(*board) + OfTopLayer(*board);
    }
    // Must run before the bonuses below, or they could lift ordinary cells over the threshold for
    // targets.
    ValueCellsNearTargets();
    for (const Ref<Board>& board : boards) {
        if (HoldsFood(*board)) {
            ValueCellsUnder(*board, kFoodStep);
        } else if (board->Holds(ItemType::Hunter)) {
            // Bursts beneath a hunter make it fall back, which is worth more the closer it is to
            // the top: 6 with no steps left, 2 with two and 1 with five.
            ValueCellsUnder(*board, kHunterAtTheTop / static_cast<float>(1 + StepsUpstream(*board)));
        }
    }
    if (MatchModel::Instance->LevelData->isFoodMission) {
        FindWaysToArrivals();
    }
}

float BoardValues::OfPiece(const Board& board) {
    constexpr float kBombAboutToGoOff = 30;
    constexpr float kFireBombAboutToGoOff = 4;
    if (!board.IsNowItemBrust()) {
        return 0;
    }
    const Item& item = *board.m_Item;
    const float value = IsGoal(kPieceGoals, item.m_ItemType) ? kScarceGoalPiece : kAnyPiece;
    // At least 1, so that the divisions below are defined. A time bomb with 3 moves left scores 3
    // + 30 / 3 = 13 while it is a goal, and 10.1 otherwise.
    const auto movesLeft = static_cast<float>(std::max(item.m_Value, 1));
    switch (item.m_ItemType) {
    case ItemType::Normal:
        // Depends on the colours having the same numbers as their mission kinds.
        return Wants(static_cast<MissionKind>(ToInt(item.m_Color))) ? kGoalPiece : kAnyPiece;
    case ItemType::TimeBomb:
        return value + kBombAboutToGoOff / movesLeft;
    case ItemType::FireTimeBomb:
        return value + kFireBombAboutToGoOff / movesLeft;
    case ItemType::Key:
        // Judged by the bottle panels on the board, whatever the mission table says.
        return Board::m_ListBottlePanel->empty() ? kAnyPiece : kScarceGoalPiece;
    default:
        // A piece that cannot be matched counts at least as an obstacle, 0.7, while one that is a
        // goal keeps its 3.
        return item.Match ? value : std::max(value, kObstacle);
    }
}

float BoardValues::OfTopLayer(const Board& board) {
    if (!HittableLayer(board)) {
        return 0;
    }
    // Looks at all layers, so an obstacle lying over a goal layer is worth as much as the goal
    // itself.
    return HasGoalLayer(board) ? kGoalLayer : kObstacle;
}

float BoardValues::OfSideHit(const Board& board, ColorType color) {
    // A piece that bursts from a hit beside it takes the hit, so the layers of its cell are not
    // counted.
    if (board.IsNowItemBrust() && board.IsItemArountBrust()) {
        return OfPiece(board);
    }
    const Ref<Panel> layer = HittableLayer(board);
    // A cracker yields only to its own colour; for other layers the colour does not matter.
    const bool isWrongColor =
        layer && layer->m_PanelType == PanelType::Cracker && layer.As<CrackerPanel>()->m_Color != color;
    return layer && layer->ArountBrust && !isWrongColor ? OfTopLayer(board) : 0;
}

float BoardValues::OfMoving(const Board& from, const Board& to) const {
    constexpr float kHunterStep = 1.5f;
    if (from.Holds(ItemType::Hunter)) {
        // Positive when the hunter ends up further from the top: from 2 steps to 4 gives 1.5 * 2 =
        // 3, and the way back gives -3.
        return kHunterStep * static_cast<float>(StepsUpstream(to) - StepsUpstream(from));
    }
    // Positive when the food comes nearer to an arrival. Without a food mission all distances are
    // 0, and so is the result.
    return HoldsFood(from) ? kFoodStep * (foodDistance.at(from.Index()) - foodDistance.at(to.Index())) : 0;
}

/// Each piece that bursts downstream of a cell brings that cell's piece one step on.
void BoardValues::ValueCellsUnder(const Board& board, float value) {
    int steps = 0;
    for (Ref<Board> cell = Downstream(board); cell && steps < kCellCount; cell = Downstream(*cell), ++steps) {
        // A cell that cannot burst gets no bonus, but the walk goes on past it.
        if (cell->IsNowBoardBrust()) {
            burst.at(cell->Index()) += value;
        }
    }
}

/// With no way to hit a target, a player stirs the pieces around it.
void BoardValues::ValueCellsNearTargets() {
    constexpr float kNextToTarget = 0.3f;
    Map nearness{};
    for (const Ref<Board>& target : MatchModel::Instance->ListBoard) {
        // While jam is still wanted, a cell that could take jam and has none is a target whatever
        // its burst is worth.
        const bool lacksJam = Wants(MissionKind::Jam) && !target->m_IsJamBoard && target->IsJamPanelPossible();
        if (!lacksJam && burst.at(target->Index()) < kGoalLayer) {
            continue;
        }
        for (const Ref<Board>& cell : target->GetBoardAround(3, false)) {
            const int distance = std::abs(cell->X - target->X) + std::abs(cell->Y - target->Y);
            float& near = nearness.at(cell->Index());
            // The nearest target counts, and several do not add up: 0.3 at one step, 0.15 at two,
            // 0.1 at three. The lower limit of 1 avoids a division by zero should the target
            // itself be among the cells.
            near = std::max(near, kNextToTarget / static_cast<float>(std::max(distance, 1)));
        }
    }
    // Added only after the loop, as the loop still compares burst with the threshold.
    std::ranges::transform(burst, nearness, burst.begin(), std::plus());
}

void BoardValues::FindWaysToArrivals() {
    constexpr float kAcrossTheFlow = 4;
    foodDistance.fill(kFarAway);
    for (const Ref<FoodArvPanel>& arrival : *Board::m_ListFoodArvPanel) {
        foodDistance.at(arrival->m_Board->Index()) = 0;
    }
    // Repeats passes over the board until one shortens nothing; the flag is reset as each pass
    // begins. It comes to an end because the costs are positive and distances only fall.
    for (bool shortened = true; std::exchange(shortened, false);) {
        for (const Ref<Board>& board : MatchModel::Instance->ListBoard) {
            const auto reach = [&](const Ref<Board>& from, float cost) {
                // Works backwards from the arrivals: each cell offers its own distance plus the
                // cost of the step to the cells from which food could enter it. An unreached cell
                // offers at least 61, which improves nothing.
                const float distance = foodDistance.at(board->Index()) + cost;
                if (from && !from->IsHole() && !from->IsPanelFixed() && distance < foodDistance.at(from->Index())) {
                    foodDistance.at(from->Index()) = distance;
                    shortened = true;
                }
            };
            // Beside an arrival, the cell that feeds it gets distance 1 and its other neighbours
            // 4, so food prefers to fall rather than be carried across.
            reach(board->GetDropBoard(), 1);
            for (const Ref<Board>& side : {board->Top(), board->Bottom(), board->Left(), board->Right()}) {
                reach(side, kAcrossTheFlow);
            }
        }
    }
}

} // namespace palq
