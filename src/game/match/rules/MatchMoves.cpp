/*
 * Finds the moves the board still offers and recolours the plain pieces when there are none. No
 * swap is tried out: the search stands on the neighbour's cell and asks which pieces the arriving
 * colour would join there. ShufflingCheck puts that question to the whole grid, and the
 * recolouring repeats until it finds a move or runs out of passes. Shuffling does this with an
 * animation, start_Shuffling at once; if no move turns up, both go to the Fail step.
 */
#include <algorithm>
#include <ranges>

#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/match/turns/StepType.hpp"

namespace palq {
namespace {

/// The way to a neighbour, and the way back.
struct Side {
    SQR_DIR there;
    SQR_DIR back;
};

constexpr Side kTop{SQR_DIR::TOP, SQR_DIR::BOTTOM};
constexpr Side kBottom{SQR_DIR::BOTTOM, SQR_DIR::TOP};
constexpr Side kLeft{SQR_DIR::LEFT, SQR_DIR::RIGHT};
constexpr Side kRight{SQR_DIR::RIGHT, SQR_DIR::LEFT};
constexpr std::array kSides = {kTop, kBottom, kLeft, kRight};

/// Fills `run` with the pieces along one axis that a piece of that colour would match in `board`, if there are enough.
void FindRun(const Board& board, ColorType color, Side axis, SQR_DIR exception, Board::List& run) {
    run.clear();
    // Both ways add to one list, so a piece that lands between one match on the left and one on
    // the right counts two partners.
    for (const SQR_DIR dir : {axis.there, axis.back}) {
        if (dir != exception) {
            board.FindMatches_Dir_Recursive(color, run, dir);
        }
    }
    if (std::ssize(run) < MatchDefines::MatchPartners) {
        run.clear();
    }
}

bool CanSwitch(const Ref<Board>& board) {
    return board && board->IsNowItemSwitch();
}

// Needs a piece in the cell. After 50 tries the last colour stays, even if it makes a match.
void RecolorWithoutMatch(Board& board) {
    // With very few colours, every one of them may make a match here.
    constexpr int kMostTries = 50;
    for (int tries = 0; tries < kMostTries; ++tries) {
        board.m_Item->SetColorRandomOther();
        if (board.FindMatchesAround(MatchDefines::MatchPartners).empty()) {
            return;
        }
    }
}

} // namespace

bool MatchModel::IsPossibleMatch(const Ref<Board>& bd, ColorType color, SQR_DIR exception) {
    Boards run;
    // kLeft covers left and right, kTop up and down. The axes are judged apart: one partner on the
    // left and one above are not added together.
    return CanSwitch(bd) && std::ranges::any_of(std::array{kLeft, kTop}, [&](Side axis) {
               FindRun(*bd, color, axis, exception, run);
               return !run.empty();
           });
}

bool MatchModel::IsPossibleCombin(const Ref<Board>& a, const Ref<Board>& b) {
    return CanSwitch(a) && CanSwitch(b) &&
           (a->m_Item->CheckCombine(b->m_Item->m_ItemType) || b->m_Item->CheckCombine(a->m_Item->m_ItemType));
}

// Asks only where this cell's own piece would match; a swap that helps just the neighbour's piece
// turns up when the neighbour is asked. Combinations are looked for only if no swap makes a match,
// so the list may leave some out.
MatchModel::Boards MatchModel::GetCanSwitching(Board& bd) {
    Boards partners;
    if (!bd.IsNowItemSwitch()) {
        return partners;
    }
    for (const Side side : kSides) {
        // The way back is left out because this cell's piece will have gone: for a swap to the
        // right, the right neighbour is searched without LEFT, or the piece could count itself.
        if (bd.IsNowItemMatch() && IsPossibleMatch(bd.Neighbor(side.there), bd.m_Item->m_Color, side.back)) {
            partners.push_back(bd.Neighbor(side.there));
        }
    }
    if (!partners.empty()) {
        return partners;
    }
    for (const Side side : kSides) {
        if (IsPossibleCombin(bd, bd.Neighbor(side.there))) {
            partners.push_back(bd.Neighbor(side.there));
        }
    }
    return partners;
}

bool MatchModel::ShufflingCheck() const {
    // In BonusTimeSkip the answer is false whatever the board holds, so start_Shuffling then
    // leaves the colours alone.
    return MatchState != MatchState::BonusTimeSkip &&
           std::ranges::all_of(ListBoard, [](const Ref<Board>& board) { return GetCanSwitching(*board).empty(); });
}

const MatchModel::Boards& MatchModel::GetPossibleMatch(const Ref<Board>& bd, ColorType color, SQR_DIR exception) {
    li_board_x.clear();
    if (CanSwitch(bd)) {
        FindRun(*bd, color, kLeft, exception, li_board_x);
        FindRun(*bd, color, kTop, exception, li_board_y);
        li_board_x.insert(li_board_x.end(), li_board_y.begin(), li_board_y.end());
    }
    return li_board_x;
}

const MatchModel::Boards& MatchModel::GetHintBoard() {
    bds.clear();
    for (const Ref<Board>& board : std::views::reverse(ListBoard)) {
        if (!board->IsNowItemSwitch() || !board->IsNowItemMatch()) {
            continue;
        }
        for (const Side side : {kTop, kLeft, kBottom, kRight}) {
            const Boards& run = GetPossibleMatch(board->Neighbor(side.there), board->m_Item->m_Color, side.back);
            bds.insert(bds.end(), run.begin(), run.end());
        }
        if (!bds.empty()) {
            bds.push_back(board);
            return bds;
        }
    }
    for (const Ref<Board>& board : std::views::reverse(ListBoard)) {
        for (const Side side : kSides) {
            if (IsPossibleCombin(board, board->Neighbor(side.there))) {
                bds = {board, board->Neighbor(side.there)};
                return bds;
            }
        }
    }
    return bds;
}

void MatchModel::Shuffling() {
    StartRoutine(Co_Shuffling());
}

void MatchModel::start_Shuffling() {
    if (ShufflingCheck() && !RecolorUntilPlayable()) {
        FailByShuffling();
    }
}

Routine MatchModel::Co_Shuffling() {
    constexpr float kScaleSeconds = 0.3f;
    constexpr float kOvershoot = 1.2f;
    constexpr float kSettleSeconds = 0.2f;
    MatchFrameViewModel->ShufflingText();
    ScalePlainItems(0, kScaleSeconds);
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelStartShuffle");
    co_await Seconds(kScaleSeconds);

    // The colours change while the pieces are scaled to 0, so the change is not seen.
    const bool isPlayable = RecolorUntilPlayable();
    ScalePlainItems(kOvershoot, kScaleSeconds);
    co_await Seconds(kScaleSeconds);

    // Nothing waits for these last 0.2 seconds: play resumes about 0.6 seconds after the start,
    // while the pieces still settle.
    ScalePlainItems(1, kSettleSeconds);
    if (isPlayable) {
        SetMatchState(MatchState::Playing);
    } else {
        FailByShuffling();
    }
}

/// A shuffle moves nothing: it gives the plain pieces new colours until there is a move.
bool MatchModel::RecolorUntilPlayable() {
    constexpr int kMostPasses = 999;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        // Recolouring comes before the check, so even a board with a move gets one pass of new
        // colours. A caller that wants to keep its colours must check first, as start_Shuffling
        // does.
        for (const Ref<Board>& board : ListBoard) {
            if (board->Holds(ItemType::Normal)) {
                RecolorWithoutMatch(*board);
            }
        }
        if (!ShufflingCheck()) {
            return true;
        }
    }
    return false;
}

void MatchModel::ScalePlainItems(float scale, float seconds) {
    for (const Ref<Board>& board : ListBoard) {
        if (board->Holds(ItemType::Normal)) {
            Tween::Scale(board->m_Item->Object(), scale, seconds);
        }
    }
}

void MatchModel::FailByShuffling() {
    // Stored before the step changes, because EnterGameFail reads the cause from here.
    MissionViewModel::Instance->FailureType = FailureType::ShufflingOver;
    SetStep(StepType::Fail);
}

} // namespace palq
