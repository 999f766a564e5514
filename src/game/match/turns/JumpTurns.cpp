/*
 * Moves bears and then hunters one cell against gravity by exchanging them with the piece there.
 * Climb walks the board and sorts each creature into jumping, arriving or staying, and
 * ChangePlaces exchanges the pieces at once and animates afterwards. JumpCnt counts the running
 * animations, and each Step_Process waits for it to reach zero before it sets the next step. What
 * happens on arrival is up to the subclass: bears turn plain, and hunters leave a layer or a
 * piece.
 */
#include "game/match/turns/JumpTurns.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/motion/Tween.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/pieces/HunterItem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

// The viewer is on the negative z side, so a larger value brings the object further forward.
void Lift(SceneObject& object, float towardsViewer) {
    object.SetPosition(object.Position() - Vec3(0, 0, towardsViewer));
}

void InsertSlide(const Sequence& sequence, SceneObject& object, Vec3 to, Ease ease) {
    // Moves x and y separately and leaves z alone, so a lifted jumper stays in front throughout
    // the slide.
    constexpr float kSlideSeconds = 0.45f;
    sequence.Insert(0, Tween::MoveX(object, to.x, kSlideSeconds).Ease(ease))
        .Insert(0, Tween::MoveY(object, to.y, kSlideSeconds).Ease(ease));
}

// Height goes to 0.8 by 0.1 seconds, to 1.1 by 0.3 and back to 1 by 0.4. Width shrinks from 0.1 to
// 0.2, so `widenAtSeconds` must be at least 0.2 or two tweens would pull at the width together.
void InsertSquashAndStretch(const Sequence& sequence, SceneObject& jumper, float widenAtSeconds) {
    constexpr float kBeat = 0.1f;
    constexpr float kCrouched = 0.8f;
    constexpr float kStretched = 1.1f;
    constexpr float kNarrowed = 0.9f;
    sequence.Insert(0, Tween::ScaleY(jumper, kCrouched, kBeat).Ease(Ease::InQuart))
        .Insert(kBeat, Tween::ScaleY(jumper, kStretched, 2 * kBeat).Ease(Ease::OutQuart))
        .Insert(3 * kBeat, Tween::ScaleY(jumper, 1, kBeat).Ease(Ease::InQuart))
        .Insert(kBeat, Tween::ScaleX(jumper, kNarrowed, kBeat).Ease(Ease::OutQuart))
        .Insert(widenAtSeconds, Tween::ScaleX(jumper, 1, kBeat).Ease(Ease::OutQuart));
}

} // namespace

void JumpTurn::Step_Init() {
    BaseTurn::Step_Init();
    JumpCnt = 0;
}

void JumpTurn::Climb(ItemType kind, const Jump& jump, const Callback<Board&>& arrive) {
    // Where gravity runs up or leftward, the walk meets a creature again after its jump.
    std::vector<Ref<Item>> jumped;
    for (const Ref<Board>& board : MatchMgr->ListBoard) {
        if (!board->Holds(kind) || !board->IsPanelItemDrop()) {
            continue;
        }
        const Ref<Board> top_board = board->GetDropBoard();
        // The end of the climb is a cell with nothing above it in the direction of gravity, or a
        // warp exit. A creature there that stands on a conveyor belt is left alone.
        if (!top_board || board->m_IsWarpOutBoard) {
            if (!board->m_IsConveyerBeltBoard) {
                // `arrive` may replace the piece in this cell, so nothing after it in this pass
                // relies on the old one.
                arrive(*board);
            }
        } else if (top_board->IsItemExist() && top_board->IsPanelItemDrop() && !top_board->Holds(kind) &&
                   std::ranges::find(jumped, board->m_Item) == jumped.end()) {
            jumped.push_back(board->m_Item);
            // The exchange takes effect within this call, so cells visited later see the new
            // layout. If the walk starts at the top, a column of plain, bear, bear becomes bear,
            // plain, bear and then bear, bear, plain.
            jump(*board, *top_board, Track(JumpCnt));
        }
    }
}

void JumpTurn::ChangePlaces(Board& board, Board& top_board, float widenAtSeconds, const Callback<>& complete) {
    constexpr float kJumpLift = 0.3f;
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelJumpItem");
    std::swap(board.m_Item, top_board.m_Item);
    // Each piece also knows its cell, so both links must follow the swap. From here on `top_board`
    // holds the jumper and `board` the piece that made way.
    board.m_Item->m_Board = board;
    top_board.m_Item->m_Board = top_board;

    SceneObject& jumper = top_board.m_Item->Object();
    Lift(jumper, kJumpLift);
    const Sequence sequence(*this);
    InsertSquashAndStretch(sequence, jumper, widenAtSeconds);
    InsertSlide(sequence, board.m_Item->Object(), board.GetBoardPos(), Ease::OutQuart);
    InsertSlide(sequence, jumper, top_board.GetBoardPos(), Ease::InOutBack);
    // Runs after the longest tween, at 0.5 seconds for bears and 0.45 for hunters. Setting the
    // full position undoes the lift, which the slide left in place.
    sequence.AppendCallback({&jumper, [&jumper, place = top_board.GetBoardPos()] { jumper.SetPosition(place); }})
        .AppendCallback(MarkForMatching(board))
        .AppendCallback(MarkForMatching(top_board))
        .OnComplete(complete);
}

void BearJumpTurn::Step_Play() {
    JumpCnt = 0;
    if (!IsBearGoalMet()) {
        Climb(ItemType::JellyBear, {this, &BearJumpTurn::JellyBearJump}, &TurnPlain);
        return;
    }
    // With the goal met no bear jumps, so JumpCnt stays at 0 and Step_Process can move on.
    for (const Ref<Board>& board : MatchMgr->ListBoard) {
        if (board->Holds(ItemType::JellyBear)) {
            TurnPlain(*board);
        }
    }
}

void BearJumpTurn::Step_Process() {
    if (JumpCnt <= 0) {
        MatchMgr->SetStep(StepType::HunterJump);
    }
}

void BearJumpTurn::TurnPlain(Board& board) {
    // The colour is read before GenItem runs, so the plain piece keeps the bear's colour.
    board.GenItem(ItemType::Normal, board.m_Item->m_Color);
}

void BearJumpTurn::JellyBearJump(Board& board, Board& top_board, const Callback<>& complete) {
    constexpr float kWidenAtSeconds = 0.4f;
    ChangePlaces(board, top_board, kWidenAtSeconds, complete);
}

void HunterJumpTurn::Step_Play() {
    JumpCnt = 0;
    Climb(ItemType::Hunter, {this, &HunterJumpTurn::HunterJump}, {this, &HunterJumpTurn::Arrive});
}

void HunterJumpTurn::Step_Process() {
    if (JumpCnt <= 0) {
        MatchMgr->SetStep(StepType::BearSpawn);
    }
}

void HunterJumpTurn::Arrive(Board& board) {
    // Track is called as the lambda is built, so the arrival is counted before its animation
    // starts.
    const auto leave = [&board, hunter = board.m_Item.As<HunterItem>(), complete = Track(JumpCnt)] {
        // Comes before the check, so that the turn is released even when the hunter has left the
        // cell in the meantime.
        complete();
        if (board.m_Item != hunter) {
            return;
        }
        if (hunter->ArriveAction == HunterArriveAction::GeneratePanel) {
            // The hunter is taken off first, because a layer, unlike a new piece, does not replace
            // it.
            board.Take();
            board.GenPanel(hunter->GeneratePanel, 1, 0);
        } else {
            board.GenItem(hunter->GenerateItem, ColorType::Rnd);
        }
    };
    HunterGrabAnimation(board, {&board, leave});
}

void HunterJumpTurn::HunterJump(Board& board, Board& top_board, const Callback<>& complete) {
    constexpr float kWidenAtSeconds = 0.3f;
    const auto landed = [complete] {
        Log::Debug("HunterJumpStep::HunterJump: completed");
        complete();
    };
    Log::Debug("HunterJumpStep::HunterJump");
    ChangePlaces(board, top_board, kWidenAtSeconds, {this, landed});
}

void HunterJumpTurn::HunterGrabAnimation(Board& board, const Callback<>& complete) {
    constexpr float kGrabLift = 0.83f;
    constexpr float kGrabSeconds = 1;

    HunterItem& hunter = *board.m_Item.As<HunterItem>();
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelJumpItem");
    hunter.playAnim();
    Lift(hunter.Object(), kGrabLift);
    Sequence(*this)
        .Append(Tween::ScaleY(hunter.Object(), 1, kGrabSeconds).Ease(Ease::OutQuart))
        .AppendCallback(MarkForMatching(board))
        .OnComplete(complete);
}

} // namespace palq
