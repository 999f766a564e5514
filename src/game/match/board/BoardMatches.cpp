/*
 * Finds the cells that match the piece of a given cell, in lines and in 2x2 blocks. The direction
 * walks collect neighbours for FindRun, which drops lines that are too short, and
 * FindMatchesAround merges row, column and block. The starting cell itself is not in the results.
 */
#include <algorithm>

#include "game/match/board/Board.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {
namespace {

/// A run of three is the cell and this many more.
constexpr int kFewestPartners = 2;

/// The three other cells of each 2x2 block that a cell is in, in the order in which the blocks are tried.
constexpr std::array<std::array<SQR_DIR, 3>, 4> kSquares{{
    {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::TOPLEFT},
    {SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::TOPRIGHT},
    {SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::BOTTOMLEFT},
    {SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::BOTTOMRIGHT},
}};

// A missing cell, a falling or bursting piece and a layer that forbids matching all end a run.
bool Matches(const Board* cell, ColorType color) {
    return cell && !cell->m_ItemBrusting && !cell->m_DropAnim && cell->m_Item && cell->m_Item->m_Color == color &&
           cell->IsNowItemMatch();
}

void AppendNew(Board::List& list, const Board::List& cells) {
    for (const Ref<Board>& cell : cells) {
        if (std::ranges::find(list, cell) == list.end()) {
            list.push_back(cell);
        }
    }
}

} // namespace

bool Board::CheckColorMatch(ColorType color, SQR_DIR dir) const {
    return Matches(Neighbor(dir).Get(), color);
}

void Board::FindMatches_Dir_Recursive(ColorType color, List& list, SQR_DIR dir) const {
    for (Board* cell = Neighbor(dir).Get(); Matches(cell, color); cell = cell->Neighbor(dir).Get()) {
        list.emplace_back(cell);
    }
}

int Board::FindMatches_Dir_Recursive(ColorType color, SQR_DIR dir, bool& jam) const {
    List run;
    FindMatches_Dir_Recursive(color, run, dir);
    // The flag is only ever raised, so a caller can pass the same variable for several directions.
    jam = jam || std::ranges::any_of(run, &Board::m_IsJamBoard);
    return static_cast<int>(run.size());
}

// Needs a piece in this cell. Both directions count together: one partner on the left and one on
// the right make 2, enough for a run of three.
void Board::FindRun(List& list, SQR_DIR first, SQR_DIR second, int fewest) const {
    list.clear();
    FindMatches_Dir_Recursive(m_Item->m_Color, list, first);
    FindMatches_Dir_Recursive(m_Item->m_Color, list, second);
    if (std::ssize(list) < fewest) {
        list.clear();
    }
}

void Board::FindMatchesHorizontal(List& listx) const {
    FindRun(listx, SQR_DIR::LEFT, SQR_DIR::RIGHT, kFewestPartners);
}

void Board::FindMatchesVertical(List& listy) const {
    FindRun(listy, SQR_DIR::TOP, SQR_DIR::BOTTOM, kFewestPartners);
}

void Board::FindMatchesSquare(List& listsquare) const {
    listsquare.clear();
    const ColorType color = m_Item->m_Color;
    for (const auto& square : kSquares) {
        if (std::ranges::all_of(square, [&](SQR_DIR dir) { return CheckColorMatch(color, dir); })) {
            for (const SQR_DIR dir : square) {
                listsquare.push_back(Neighbor(dir));
            }
            // The first complete block is enough; later ones are not looked at.
            return;
        }
    }
}

// The result is a member that the next call overwrites. If two cells on the left match and so does
// the block of top, left and top left, the left cell is shared and the list has 4 cells, not 5.
const Board::List& Board::FindMatchesAround(int matches) {
    MatchItemList.clear();
    if (IsItemMatch()) {
        FindRun(MatchItemList, SQR_DIR::LEFT, SQR_DIR::RIGHT, matches);
        FindRun(TempList, SQR_DIR::TOP, SQR_DIR::BOTTOM, matches);
        AppendNew(MatchItemList, TempList);
        FindMatchesSquare(TempList);
        AppendNew(MatchItemList, TempList);
    }
    return MatchItemList;
}

} // namespace palq
