/*
 * Puts a number on each move of the resting board. The constructor copies the pieces into a
 * snapshot and picks the most valuable cell to burst; Swaps and FoxJump score against that
 * snapshot, so a judge is good for one board position only. A swap is either a combination, or a
 * match found by exchanging two entries of the snapshot for a moment. Both paths end in OfBurst,
 * which adds up the values of the cells and follows the special pieces that they set off.
 */
#include "playtest/match/MoveJudge.hpp"

#include <algorithm>
#include <map>

#include "game/match/pieces/JellyFox.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

// Also used in parts: half of it, 12.5, is charged for wasting a wanted rainbow, and a quarter,
// 6.25, for setting off a piece that a combination goal could use.
constexpr float kGoalCombination = 25;

/// The goal for bursting a special piece alone. Those for its combinations with the weaker kinds follow it in order.
struct SpecialKind {
    // Ranks the kinds in a combination, and is also the step from the stronger kind's goal to the
    // goal for the pair. Changing a number therefore changes which goal is looked up.
    int strength;
    MissionKind goal;
    float worth;
};

const std::map<ItemType, SpecialKind> kSpecials = {
    {ItemType::Line_X, {1, MissionKind::Line, 2}},     {ItemType::Line_Y, {1, MissionKind::Line, 2}},
    {ItemType::Line_C, {2, MissionKind::Cross, 2.5f}}, {ItemType::Bomb, {3, MissionKind::Bomb, 2.5f}},
    {ItemType::Rainbow, {4, MissionKind::Rainbow, 6}},
};

bool WantsCombination(ItemType a, ItemType b) {
    if (!kSpecials.contains(a) || !kSpecials.contains(b)) {
        return false;
    }
    // The pair holds references into kSpecials, which lives as long as the program. A line with a
    // bomb gives the goal one after MissionKind::Bomb, and two bombs the goal three after it.
    const auto [weaker, stronger] =
        std::minmax(kSpecials.at(a), kSpecials.at(b), [](auto& x, auto& y) { return x.strength < y.strength; });
    return BoardValues::Wants(static_cast<MissionKind>(ToInt(stronger.goal) + weaker.strength));
}

// Tries the piece with each special kind, its own included.
bool IsWantedForCombination(ItemType type) {
    return std::ranges::any_of(kSpecials, [type](const auto& other) { return WantsCombination(type, other.first); });
}

int IndexOf(Cell cell) {
    return MatchDefines::IndexOf(cell.x, cell.y);
}

Cell CellAt(int index) {
    // Row by row: on a board nine cells wide, index 11 is column 2 of row 1.
    return {index % kBoardSize, index / kBoardSize};
}

const Board& BoardAt(int index) {
    return *MatchModel::Instance->ListBoard.at(index);
}

/// The cells whose distances from `center`, across and down, pass the test.
template <class Test>
std::bitset<kCellCount> Around(Cell center, Test test) {
    // Only cells of the board are visited, so an area near the edge is cut off there and needs no
    // bounds check.
    std::bitset<kCellCount> area;
    for (int index = 0; index < kCellCount; ++index) {
        const Cell distance = glm::abs(CellAt(index) - center);
        area[index] = test(distance.x, distance.y);
    }
    return area;
}

} // namespace

MoveJudge::MoveJudge() {
    for (int index = 0; index < kCellCount; ++index) {
        // A cell without a piece keeps the default entry, which has no type or colour and never
        // matches.
        if (const Board& board = BoardAt(index); board.m_Item) {
            pieces.at(index) = {board.m_Item->m_ItemType, board.m_Item->m_Color, board.IsNowItemMatch()};
        }
        // The comparison is strict, so among equal cells the one with the lowest index stays.
        if (values.OfBurst(index) > values.OfBurst(IndexOf(bestTarget))) {
            bestTarget = CellAt(index);
        }
    }
}

std::vector<BotMove> MoveJudge::Swaps() {
    std::vector<BotMove> moves;
    for (const Ref<Board>& from : MatchModel::Instance->ListBoard) {
        // Looking only right and down meets each pair of neighbours once. At the edge the
        // neighbour is null.
        for (const Ref<Board>& to : {from->Right(), from->Bottom()}) {
            if (!to || !from->IsNowItemSwitch() || !to->IsNowItemSwitch()) {
                continue;
            }
            if (const std::optional<float> value = OfSwap(*from, *to)) {
                moves.push_back({{from->X, from->Y}, {to->X, to->Y}, *value});
            }
        }
    }
    return moves;
}

std::optional<BotMove> MoveJudge::FoxJump() const {
    std::optional<BotMove> best;
    for (const Ref<Board>& from : MatchModel::Instance->ListBoard) {
        const Ref<JellyFox> fox = from->m_Item.As<JellyFox>();
        // The test for a full fox stands in the loop's condition, so cells without one cost
        // nothing.
        for (int index = 0; fox && fox->m_IsFull() && index < kCellCount; ++index) {
            // The landing is valued as a bomb's blast around the target, and whether it spreads
            // jam depends on the cell that the fox leaves.
            const float value = OfBurst(BlastOf(ItemType::Bomb, CellAt(index)), from->m_IsJamBoard);
            if (pieces.at(index).type == ItemType::Normal && BoardAt(index).IsNowItemSwitch() &&
                (!best || value > best->value)) {
                best = BotMove{{from->X, from->Y}, CellAt(index), value};
            }
        }
    }
    return best;
}

// Empty when the swap neither combines nor matches. It changes `pieces` while it works, and puts
// them back before it returns.
std::optional<float> MoveJudge::OfSwap(const Board& a, const Board& b) {
    Piece& first = pieces.at(a.Index());
    Piece& second = pieces.at(b.Index());
    // Combinations come first and are judged on the pieces as they lie now, centred on `b`, the
    // cell that the move goes to.
    if (a.m_Item->CheckCombine(second.type) || b.m_Item->CheckCombine(first.type)) {
        return OfCombination(first, second, {b.X, b.Y});
    }

    // From here to the second exchange the snapshot shows the board after the move, which is what
    // ShapeAt and OfMatch need. Leaving in between would spoil the values of all later swaps.
    std::swap(first, second);
    const Shape atA = ShapeAt({a.X, a.Y});
    const Shape atB = ShapeAt({b.X, b.Y});
    std::optional<float> value;
    if (atA.cells.any() || atB.cells.any()) {
        value = OfMatch(a, atA) + OfMatch(b, atB) + values.OfMoving(a, b) + values.OfMoving(b, a);
        // The cells were valued with the pieces that they hold now.
        const float exchange = BoardValues::OfPiece(b) - BoardValues::OfPiece(a);
        *value += (atA.cells.any() ? exchange : 0) - (atB.cells.any() ? exchange : 0);
    }
    std::swap(first, second);
    return value;
}

// An empty shape is worth 0, so OfSwap can ask for both ends even when only one matches.
float MoveJudge::OfMatch(const Board& board, const Shape& shape) const {
    const ColorType color = pieces.at(board.Index()).color;
    Area beside;
    bool touchesJam = false;
    for (int index = 0; index < kCellCount; ++index) {
        if (shape.cells[index]) {
            // Neighbours are gathered in a set, so a cell that touches the match on several sides
            // is hit once. Cells of the match itself are left out below.
            beside |= Around(CellAt(index), [](int x, int y) { return x + y == 1; });
            touchesJam = touchesJam || BoardAt(index).m_IsJamBoard;
        }
    }
    float value = OfBurst(shape.cells, touchesJam) + OfMaking(shape.special, board);
    for (int index = 0; index < kCellCount; ++index) {
        if (beside[index] && !shape.cells[index]) {
            value += BoardValues::OfSideHit(BoardAt(index), color);
        }
    }
    return value;
}

// A line that serves a goal and has a special piece around it is worth (2 + 6) * 2 = 16; without
// goal or partner it is worth 2.
float MoveJudge::OfMaking(ItemType special, const Board& board) const {
    constexpr float kButterfly = 1.5f;
    constexpr float kGoalSpecial = 6;
    if (!kSpecials.contains(special)) {
        return special == ItemType::Butterfly ? kButterfly : 0;
    }
    const SpecialKind& kind = kSpecials.at(special);
    const bool isGoal = BoardValues::Wants(kind.goal) || IsWantedForCombination(special);
    const bool hasPartner = std::ranges::any_of(board.GetBoardAround(1, true), [&](const Ref<Board>& other) {
        return kSpecials.contains(pieces.at(other->Index()).type);
    });
    return (kind.worth + (isGoal ? kGoalSpecial : 0)) * (hasPartner ? 2.0f : 1.0f);
}

float MoveJudge::OfCombination(Piece a, Piece b, Cell cell) const {
    constexpr float kGhost = 5;
    if (a.type == ItemType::Ghost || b.type == ItemType::Ghost) {
        return kGhost;
    }
    if (b.type == ItemType::Rainbow || b.type == ItemType::Butterfly) {
        std::swap(a, b);
    }

    Area area = BlastOf(a.type, cell) | BlastOf(b.type, cell);
    float cost = 0;
    if (a.type == ItemType::Rainbow) {
        // Two rainbows reach the whole board; otherwise the rainbow reaches the cells of its
        // partner's colour.
        const Area targets = b.type == ItemType::Rainbow ? Area().set() : CellsOf(b.color);
        for (int index = 0; index < kCellCount; ++index) {
            // Each target bursts as the partner's kind would. An ordinary partner has no blast, so
            // then just the target itself is added.
            area |= targets[index] ? BlastOf(b.type, CellAt(index)).set(index) : Area();
        }
        cost = !kSpecials.contains(b.type) && IsWantedForCombination(a.type) ? kGoalCombination / 2 : 0;
    } else if (a.type == ItemType::Butterfly) {
        // The partner's blast moves to the expected landing place, and the butterfly leaves a
        // bomb-sized burst where it started. The area computed above is replaced.
        area = BlastOf(b.type, bestTarget) | BlastOf(ItemType::Bomb, cell);
    } else if (a.type == ItemType::Bomb && b.type == ItemType::Bomb) {
        // Five by five cells.
        area = Around(cell, [](int x, int y) { return std::max(x, y) <= 2; });
    } else if (a.type == ItemType::Bomb || b.type == ItemType::Bomb) {
        // A bomb with a line kind: three full rows and three full columns.
        area = Around(cell, [](int x, int y) { return std::min(x, y) <= 1; });
    } else {
        // Two line kinds burst the row and the column. The diagonals of a Line_C are already in
        // `area`.
        area |= BlastOf(ItemType::Line_X, cell) | BlastOf(ItemType::Line_Y, cell);
    }
    // The cell and its four neighbours, one of which held the other piece. Without this the two
    // would go off a second time in OfBurst, on top of their combined blast.
    const Area spent = Around(cell, [](int x, int y) { return x + y <= 1; });
    const float goal = WantsCombination(a.type, b.type) ? kGoalCombination : 0;
    return OfBurst(area, BoardAt(IndexOf(cell)).m_IsJamBoard, spent) + goal - cost;
}

/// With the blasts of the special pieces that it sets off, but for those in `spent`.
float MoveJudge::OfBurst(Area area, bool spreadsJam, Area spent) const {
    constexpr float kNewJam = 2;
    const bool wantsJam = spreadsJam && BoardValues::Wants(MissionKind::Jam);
    float value = 0;
    // The area may grow while it is scanned. A cell added behind the scan, as when a piece in row
    // 4 clears its column up to row 0, waits for the next pass. A cell is counted before its blast
    // is added, so two pieces that hit each other do not loop.
    for (Area counted; area != counted;) {
        for (int index = 0; index < kCellCount; ++index) {
            if (!area[index] || counted[index]) {
                continue;
            }
            counted.set(index);
            const Board& board = BoardAt(index);
            value +=
                values.OfBurst(index) + (wantsJam && !board.m_IsJamBoard && board.IsJamPanelPossible() ? kNewJam : 0);
            if (const ItemType type = pieces.at(index).type; !spent[index] && type != ItemType::Normal) {
                area |= BlastOf(type, CellAt(index));
                // Setting off a piece that a combination goal could use counts against the move.
                value -= IsWantedForCombination(type) ? kGoalCombination / 4 : 0;
            }
        }
    }
    return value;
}

bool MoveJudge::HasColor(Cell cell, ColorType color) const {
    // Has to come before the lookup. It also stops the runs in ShapeAt at the edge of the board.
    if (!MatchDefines::IsOnGrid(cell.x, cell.y)) {
        return false;
    }
    const Piece& piece = pieces.at(IndexOf(cell));
    return piece.matches && piece.color == color;
}

// The order of the tests is the order of rank: five in a line, two crossing lines, four in a line,
// a square, and last a plain match.
MoveJudge::Shape MoveJudge::ShapeAt(Cell cell) const {
    const ColorType color = pieces.at(IndexOf(cell)).color;
    if (!HasColor(cell, color)) {
        return {};
    }
    const auto run = [&](Cell step) {
        Area cells;
        for (const Cell way : {step, -step}) {
            for (Cell next = cell + way; HasColor(next, color); next += way) {
                cells.set(IndexOf(next));
            }
        }
        // The count is of partners, without the cell itself; the cell joins only once the run is
        // long enough. A shorter run gives an empty area.
        return cells.count() >= MatchDefines::MatchPartners ? cells.set(IndexOf(cell)) : Area();
    };
    const Area row = run({1, 0});
    const Area column = run({0, 1});
    const std::size_t longest = std::max(row.count(), column.count());
    if (longest >= 5) {
        return {row | column, ItemType::Rainbow};
    }
    if (row.any() && column.any()) {
        // A corner has the colour on just one side in both directions and makes a bomb. If either
        // line passes through the cell, as in a T or a plus, the result is a Line_C.
        const bool isCorner = HasColor(cell + Cell(1, 0), color) != HasColor(cell - Cell(1, 0), color) &&
                              HasColor(cell + Cell(0, 1), color) != HasColor(cell - Cell(0, 1), color);
        return {row | column, isCorner ? ItemType::Bomb : ItemType::Line_C};
    }
    if (longest == 4) {
        // The new piece clears across the line that made it: four in a row give a Line_Y, whose
        // blast is a column.
        return {row | column, row.any() ? ItemType::Line_Y : ItemType::Line_X};
    }
    // Reached with a line of three or with no line at all. A square wins over such a line, and its
    // four cells alone make up the shape.
    for (const Cell corner : {cell + Cell(-1, -1), cell + Cell(1, -1), cell + Cell(-1, 1), cell + Cell(1, 1)}) {
        const std::array square = {cell, corner, Cell(cell.x, corner.y), Cell(corner.x, cell.y)};
        if (std::ranges::all_of(square, [&](Cell part) { return HasColor(part, color); })) {
            Shape shape{{}, ItemType::Butterfly};
            std::ranges::for_each(square, [&](Cell part) { shape.cells.set(IndexOf(part)); });
            return shape;
        }
    }
    return {row | column};
}

MoveJudge::Area MoveJudge::BlastOf(ItemType special, Cell cell) const {
    switch (special) {
    case ItemType::Line_X:
        return Around(cell, [](int, int y) { return y == 0; });
    case ItemType::Line_Y:
        return Around(cell, [](int x, int) { return x == 0; });
    case ItemType::Line_C:
        // Both diagonals through the cell, as far as the board goes.
        return Around(cell, [](int x, int y) { return x == y; });
    case ItemType::Bomb:
        return Around(cell, [](int x, int y) { return std::max(x, y) <= 1; });
    case ItemType::Butterfly:
        // A butterfly's own place does not matter: it hits the most valuable cell.
        return Area().set(IndexOf(bestTarget));
    default:
        return {};
    }
}

// Goes by colour alone, so pieces that cannot match at present are included.
MoveJudge::Area MoveJudge::CellsOf(ColorType color) const {
    Area area;
    for (int index = 0; index < kCellCount; ++index) {
        area[index] = pieces.at(index).color == color;
    }
    return area;
}

} // namespace palq
