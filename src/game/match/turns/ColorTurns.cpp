/*
 * Recolours pieces in two successive steps, first the chameleons and then whatever lies on
 * magic-colour cells. Each Step_Play goes straight to the next step when the board has nothing for
 * it, and otherwise starts all its animations together, counted in AnimCnt. Step_Process moves on
 * when that count is back at zero. Each recoloured piece's cell is marked for matching at the end
 * of its animation.
 */
#include "game/match/turns/ColorTurns.hpp"

#include "engine/motion/Tween.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/layers/MagicColorPanel.hpp"
#include "game/match/pieces/ChameleonItem.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {

void ChameleonTurn::Step_Init() {
    BaseTurn::Step_Init();
    AnimCnt = 0;
}

void ChameleonTurn::Step_Play() {
    if (*ChameleonItem::Count <= 0) {
        MatchMgr->SetStep(StepType::MagicColor);
        return;
    }
    for (const Ref<Board>& board : MatchMgr->ListBoard) {
        if (board->Holds(ItemType::Chameleon)) {
            ChameleonAbility(*board, Track(AnimCnt));
        }
    }
}

void ChameleonTurn::Step_Process() {
    if (AnimCnt <= 0) {
        MatchMgr->SetStep(StepType::MagicColor);
    }
}

void ChameleonTurn::ChameleonAbility(Board& board, const Callback<>& complete) {
    constexpr int kSkippedFrames = 1;
    constexpr float kBeatSeconds = 0.05f;

    const Ref<ChameleonItem> chameleon = board.m_Item.As<ChameleonItem>();
    chameleon->Animation_Change(kSkippedFrames);
    // The wait is measured with the same skipped frames that the animation was started with, so
    // the colour changes 0.05 seconds after it ends.
    Sequence(*this)
        .AppendInterval(chameleon->GetAnimTime(kSkippedFrames) + kBeatSeconds)
        .AppendCallback({chameleon, &Item::SetColorRandomOther})
        .AppendInterval(kBeatSeconds)
        .AppendCallback(MarkForMatching(board))
        .OnComplete(complete);
}

void MagicColorTurn::Step_Init() {
    BaseTurn::Step_Init();
    AnimCnt = 0;
}

void MagicColorTurn::Step_Play() {
    if (Board::m_ListMagicColorBoard->empty()) {
        MatchMgr->SetStep(StepType::BearJump);
        return;
    }
    for (const Ref<Board>& board : *Board::m_ListMagicColorBoard) {
        // A piece without a colour has none to exchange. If every listed cell is passed over,
        // AnimCnt stays at 0 and Step_Process moves on.
        if (board->IsItemExist() && board->m_Item->m_Color != ColorType::None) {
            MagicColorAbility(*board, Track(AnimCnt));
        }
    }
}

void MagicColorTurn::Step_Process() {
    if (AnimCnt <= 0) {
        MatchMgr->SetStep(StepType::BearJump);
    }
}

void MagicColorTurn::MagicColorAbility(Board& board, const Callback<>& complete) {
    constexpr float kScaleSeconds = 0.48f;

    // Held for the whole sequence, so that both tweens and the colour change act on the same
    // piece.
    const Ref<Item> item = board.m_Item;
    board.GetPanel<MagicColorPanel>()->CreateAnimation();
    // The colour changes while the piece is at scale 0, so the switch itself is not seen.
    // Shrinking and growing take 0.48 seconds each, 0.96 in all.
    Sequence(*this)
        .Append(Tween::Scale(item->Object(), 0, kScaleSeconds).Ease(Ease::Linear))
        .AppendCallback([] { SoundSystemImpl::Instance().PlaySfx("AFX_LevelChangeColor"); })
        .AppendCallback({item, &Item::SetColorRandomOther})
        .Append(Tween::Scale(item->Object(), 1, kScaleSeconds).Ease(Ease::Linear))
        .AppendCallback(MarkForMatching(board))
        .OnComplete(complete);
}

} // namespace palq
