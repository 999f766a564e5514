/*
 * Runs once a frame while matches cascade: pieces drop, cells marked with m_MatchingCheck are
 * searched for matches, and the cells of a match are marked to burst. The search goes shape by
 * shape from the strongest to the weakest, with list_x and list_y as working lists that belong to
 * the cell examined last. A match raises MatchBrust, which DefaultProcess turns into sound and
 * combo before the frame is over. Once no cell is busy, the turn hands over to the TimeBomb step.
 */
#include "game/match/turns/MatchingTurn.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

/// The special piece that each shape makes, by Shape.
constexpr std::array kRewards{ItemType::None,   ItemType::Butterfly, ItemType::Line_Y, ItemType::Line_X,
                              ItemType::Line_C, ItemType::Bomb,      ItemType::Rainbow};

bool WantsExamining(const Board& cell) {
    return cell.m_MatchingCheck && !cell.m_DropAnim && !cell.m_ItemBrusting && cell.IsNowItemMatch();
}

/// Whether the whole run lies to one side of the cell.
bool EndsAt(const Board& cell, const Board::List& run) {
    // Compares both ends of the run with the cell: partners at 10 and 11 both lie below a cell at
    // 12, so it is an end; partners at 11 and 13 disagree, so it lies between them. The run must
    // not be empty.
    return (run.front()->Index() < cell.Index()) == (run.back()->Index() < cell.Index());
}

/// The cell of a match in which its special piece appears, if it gets one.
Ref<Board> PlaceForSpecial(Board& examined, const Board::List& match) {
    // Among foxes, which stay, the special piece would make the same match again, and so on without end.
    if (std::ranges::count_if(match, &Board::IsItemBrust) <= 1) {
        return nullptr;
    }
    if (examined.IsItemBrust() && !examined.IsItemHaveNextItem()) {
        return examined;
    }
    // The count above has found at least two cells that can burst, so the search cannot miss and
    // its result is read without a check.
    return *std::ranges::find_if(match, &Board::IsItemBrust);
}

} // namespace

void MatchingTurn::Step_Init() {
    BaseTurn::Step_Init();
    MatchBrust = false;
}

void MatchingTurn::Step_Process() {
    if (!MatchMgr->SpecialEffect) {
        DefaultProcess();
    }
}

void MatchingTurn::DefaultProcess() {
    CheckFood();
    Drop();
    CheckMatchCondition(MatchMgr->ListBoard);
    CheckRing();
    CheckCombineBread();

    const bool allEnd = !IsCombineBreadScenePlaying() && std::ranges::none_of(MatchMgr->ListBoard, &Board::IsBusy);
    if (*MatchBrust) {
        AnnounceMatches();
    }
    if (allEnd) {
        EndCascade();
    }
}

void MatchingTurn::Drop() {
    const Board::List& starts = MatchMgr->ListDropStart;
    const bool inSwappedPairs = std::exchange(ticTok, !ticTok);
    for (int index = 0; index < std::ssize(starts); ++index) {
        int taken = index;
        if (inSwappedPairs) {
            // With three starts the order is 1, 0, 2. The odd count leaves ticTok2 flipped, so the
            // next swapped frame gives 0, 2, 1. A partner outside the list means that the start
            // keeps its own place, so each start is served exactly once.
            const int partner = std::exchange(ticTok2, !ticTok2) ? index + 1 : index - 1;
            taken = partner >= 0 && partner < std::ssize(starts) ? partner : index;
        }
        starts.at(taken)->GravityDropItemRow();
    }
}

void MatchingTurn::AnnounceMatches() {
    constexpr std::size_t kPlainMatch = 3;
    Log::Debug("Match count: x:{}, y:{}", list_x.size(), list_y.size());
    if (list_x.size() == kPlainMatch || list_y.size() == kPlainMatch) {
        SoundSystemImpl::Instance().PlaySfx("AFX_LevelMatchCount3");
    }
    if (list_x.size() > kPlainMatch || list_y.size() > kPlainMatch) {
        SoundSystemImpl::Instance().PlaySfx("AFX_LevelMatchCount4");
    }
    MatchMgr->ComboPlus(true);
    // Lowered after one ComboPlus, so all matches of a frame count as a single combo step.
    MatchBrust = false;
    MissionMgr->SequenceInit();
}

void MatchingTurn::EndCascade() {
    MatchMgr->ComboText();
    MatchMgr->SetStep(StepType::TimeBomb);
    for (const Ref<Board>& cell : MatchMgr->ListBoard) {
        if (cell->m_Item) {
            cell->m_Item->m_WarpPassCount = 0;
        }
    }
}

void MatchingTurn::CheckMatchCondition(const Board::List& boards) {
    // In most frames pieces only land, and one look saves the seven passes.
    const bool hasMatch = std::ranges::any_of(
        boards, [](const Ref<Board>& cell) { return WantsExamining(*cell) && !cell->FindMatchesAround(2).empty(); });
    if (hasMatch) {
        // Strongest first, because RecordMatch takes the mark from the cells it uses. A row of
        // five also passes as RowOfFour (4 partners >= 3) and would earn Line_Y instead of
        // Rainbow.
        for (int pass = ToInt(Shape::Five); pass >= ToInt(Shape::Three); --pass) {
            for (const Ref<Board>& cell : boards) {
                if (WantsExamining(*cell)) {
                    Examine(*cell, static_cast<Shape>(pass));
                }
            }
        }
    }
    // Matched or not, a cell is looked at again only after something marks it anew.
    for (const Ref<Board>& cell : boards) {
        cell->m_MatchingCheck = false;
    }
    MatchMgr->MatchBrust(boards);
}

void MatchingTurn::Examine(Board& bd, Shape pass) {
    if (pass == Shape::Square) {
        bd.FindMatchesSquare(list_x);
    } else {
        bd.FindMatchesHorizontal(list_x);
        bd.FindMatchesVertical(list_y);
    }
    if (SpecailItemCondition(bd, pass)) {
        RecordMatch();
    }
}

// The lists hold the partners without the cell itself, so 4 partners mean five in a row. The tests
// overlap and rely on the order of the passes: a corner also meets the test for Tee.
bool MatchingTurn::HasShape(const Board& bd, Shape pass) const {
    const std::size_t across = list_x.size();
    const std::size_t down = list_y.size();
    switch (pass) {
    case Shape::Five:
        return across >= 4 || down >= 4;
    case Shape::Corner:
        return across >= 2 && down >= 2 && EndsAt(bd, list_x) && EndsAt(bd, list_y);
    case Shape::Tee:
        return across >= 2 && down >= 2;
    case Shape::ColumnOfFour:
        return down >= 3;
    case Shape::RowOfFour:
        return across >= 3;
    case Shape::Square:
        return across == 3;
    case Shape::Three:
        return across == 2 || down == 2;
    }
    return false;
}

bool MatchingTurn::SpecailItemCondition(Board& bd, Shape pass) {
    if (!HasShape(bd, pass)) {
        return false;
    }
    list_x.emplace_back(bd);
    // The square search fills list_x alone. At that point list_y still belongs to an earlier cell
    // and must stay out of the match.
    if (pass != Shape::Square) {
        list_x.insert(list_x.end(), list_y.begin(), list_y.end());
    }
    const bool makesSpecial = pass != Shape::Three;
    // A plain three writes None to the examined cell. Without a place no piece is ordered, but the
    // match still counts.
    if (const Ref<Board> place = makesSpecial ? PlaceForSpecial(bd, list_x) : Ref(bd)) {
        place->m_NextItemType = kRewards.at(ToInt(pass));
    }
    SpecialEffect(makesSpecial ? &bd : nullptr, list_x,
                  [] { SoundSystemImpl::Instance().PlaySfx("AFX_LevelSpawnItem"); });
    return true;
}

void MatchingTurn::RecordMatch() {
    // One jam cell is enough to spread jam to the whole match. It is looked up before the loop, so
    // cells ahead of the jam cell get theirs too.
    const bool touchesJam = std::ranges::any_of(list_x, &Board::m_IsJamBoard);
    for (const Ref<Board>& cell : list_x) {
        cell->m_MatchingCheck = false;
        cell->m_isMatchBrust = true;
        if (touchesJam) {
            cell->JamPanelCreate();
        }
    }
    MatchBrust = true;
}

} // namespace palq
