/*
 * Swaps two pieces and books what the move costs and earns. Switching starts Routine_Combining
 * when either piece can combine with the other, and otherwise Routine_Switching, which tests the
 * exchanged board and plays the way back if nothing matches. Both carry the pieces frame by frame
 * with a SwapMotion, and a swap that holds goes through SpendMove before the Matching step is set.
 * The other methods burst marked cells, add score and keep separate combo counters for play and
 * for the bonus phase.
 */
#include "game/core/save/AmountCaps.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ItemModel.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/match/turns/BaseTurn.hpp"

namespace palq {
namespace {

// How much nearer to the viewer a piece sets off, so that the touched one passes over the other.
constexpr float kTouchedLift = 0.3f;
constexpr float kPartnerLift = 0.2f;

/// The progress of two pieces between their cells, which quickens in every frame.
class SwapMotion {
public:
    explicit SwapMotion(float quickening) : acceleration(quickening) {}

    // Elapsed time runs from the start of the motion, not from the last frame. With an
    // acceleration of 2 and frames at 0.05, 0.10 and 0.15, speed becomes 7.1, 7.3 and 7.6 and
    // progress 0.355, 0.73 and 1.14, which ends the motion.
    void Advance() {
        const auto elapsed = static_cast<float>(start.Elapsed());
        speed += elapsed * acceleration;
        progress = elapsed * speed;
    }
    bool HasArrived() const { return progress >= 1; }

    // The lift applies to the start point alone, so it fades on the way: of 0.3, half is left at
    // half progress. The last progress may exceed 1, and the clamp then puts the piece exactly on
    // `to`.
    void Carry(Item& item, Vec3 from, Vec3 to, float lift) const {
        item.Object().SetPosition(Lerp(from - Vec3(0, 0, lift), to, Clamp01(progress)));
    }
    /// The touched piece sets off large.
    void Swell(Item& item) const {
        constexpr float kStartScale = 1.5f;
        item.Object().SetLocalScale(Lerp(kStartScale, 1.0f, Clamp01(progress)));
    }

private:
    Moment start;
    float acceleration;
    float speed = 7;
    float progress = 0;
};

bool IsLine(const Ref<Item>& item) {
    return item && (item->m_ItemType == ItemType::Line_X || item->m_ItemType == ItemType::Line_Y ||
                    item->m_ItemType == ItemType::Line_C);
}

bool IsInMatch(Board& board) {
    return !board.FindMatchesAround(MatchDefines::MatchPartners).empty();
}

} // namespace

void MatchModel::Switching(Item& A, Item& B) {
    if (IsSwitching() || !A.m_Board->IsNowItemSwitch() || !B.m_Board->IsNowItemSwitch()) {
        return;
    }
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelSwapItem");
    EffectSystem::Instance->SwitchEffect(A.Object().Position());
    EffectSystem::Instance->SwitchEffect(B.Object().Position());

    const bool combines = A.CheckCombine(B.m_ItemType) || B.CheckCombine(A.m_ItemType);
    swapping = StartRoutine(combines ? Routine_Combining(A, B) : Routine_Switching(A, B));
}

Routine MatchModel::Routine_Combining(Ref<Item> A, Ref<Item> B) {
    constexpr float kQuickening = 1;
    // The piece whose ability runs lies on top.
    constexpr float kDepthGap = 0.1f;
    const Vec3 startA = A->m_Board->GetBoardPos();
    const Vec3 startB = B->m_Board->GetBoardPos();
    // If both can combine, A's ability runs, given B's type. The cells keep their own m_Item
    // throughout, as A is moved on screen alone.
    const bool combineA = A->CheckCombine(B->m_ItemType);
    B->Object().SetPosition(startB + Vec3(0, 0, combineA ? kDepthGap : -kDepthGap));

    for (SwapMotion motion(kQuickening); !motion.HasArrived();) {
        motion.Advance();
        motion.Carry(*A, startA, startB, kTouchedLift);
        motion.Swell(*A);
        co_await EndOfFrame();
    }
    if (A->m_ItemType == ItemType::JellyFox) {
        A->Object().SetPosition(startA);
    }

    (combineA ? A : B)->m_Board->CombineBrust((combineA ? B : A)->m_ItemType);
    A->m_BrustEffect = false;
    A->m_BrustArround = false;
    SpendMove();
    ComboPlus(false);
    SetStep(StepType::Matching);
}

Routine MatchModel::Routine_Switching(Ref<Item> A, Ref<Item> B) {
    constexpr float kQuickening = 2;
    constexpr float kReturnQuickening = 10;
    Board& boardA = *A->m_Board;
    Board& boardB = *B->m_Board;
    const Vec3 startA = boardA.GetBoardPos();
    const Vec3 startB = boardB.GetBoardPos();

    // The cells exchange pieces before the animation, because the match test needs the board as it
    // would be after the swap. Each piece's m_Board still names its old cell until the swap is
    // known to hold.
    std::swap(boardA.m_Item, boardB.m_Item);
    const bool isValid = IsInMatch(boardA) || IsInMatch(boardB);
    for (SwapMotion motion(kQuickening); !motion.HasArrived();) {
        motion.Advance();
        motion.Carry(*A, startA, startB, kTouchedLift);
        motion.Carry(*B, startB, startA, kPartnerLift);
        motion.Swell(*A);
        co_await EndOfFrame();
    }

    if (isValid) {
        // Brings the pieces' m_Board back in line with the cells' m_Item, which were exchanged
        // before the motion.
        std::swap(A->m_Board, B->m_Board);
        boardA.m_MatchingCheck = true;
        boardB.m_MatchingCheck = true;
        SpendMove();
        SetStep(StepType::Matching);
        co_return;
    }

    // Without a match the cells get their own pieces back; m_Board was not touched, and no move is
    // spent.
    std::swap(boardA.m_Item, boardB.m_Item);
    for (SwapMotion motion(kReturnQuickening); !motion.HasArrived();) {
        motion.Advance();
        motion.Carry(*A, startB, startA, kTouchedLift);
        motion.Carry(*B, startA, startB, kPartnerLift);
        co_await EndOfFrame();
    }
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelSwapItem_Cancel");
}

// Both routines call this once a swap holds, and before SetStep, so that isItemStep is already set
// for the steps that follow. That flag makes BaseTurn::SpecialItemStep_Before give the mechanics
// their turn.
void MatchModel::SpendMove() {
    MissionViewModel::Instance->MoveLimitApply();
    MissionViewModel::Instance->MissionInterval();
    ItemModel->Donut_IntervalApply();
    ItemModel->Clam_IntervalApply();
    ItemModel->Spiral_IntervalApply();
    ItemModel->TimeBomb_IntervalApply();
    ItemModel->FireTimeBomb_IntervalApply();
    ItemModel->Mystery_IntervalApply();
    ItemModel->Chameleon_IntervalApply();
    ItemModel->Key_IntervalApply();
    (*SwitchingApply)();
    BaseTurn::isItemStep = true;
}

void MatchModel::MatchBrust(const Boards& boards) {
    constexpr float kDelay = 0.1f;
    constexpr float kLineDelay = 0.2f;
    for (const Ref<Board>& board : boards) {
        // The mark is cleared as it is read, so a cell listed twice bursts once.
        if (std::exchange(board->m_isMatchBrust, false)) {
            board->Brust(false, IsLine(board->m_Item) ? kLineDelay : kDelay, false, true, ItemType::None);
        }
    }
}

void MatchModel::ShowScoreText(int score, Ref<Board> board, ColorType color) {
    // A score needs no target, since MissionApply returns before it would start an icon's flight.
    MissionViewModel::Instance->MissionApply(nullptr, MissionType::Score, MissionKind::Score, score);
    GameScore = AddScore(GameScore, score);
    if (board) {
        ScoreTextEvent(score, board->GetBoardPos(), color);
    }
    MatchFrameViewModel->ScoreUpdate(GameScore, false);
}

void MatchModel::ComboPlus(bool sound) {
    // A bonus phase that cascades this long gets all its colours back at even odds, so that it comes to an end.
    constexpr int kLongCascade = 10;
    constexpr int kVeryLongCascade = 19;
    if (sound) {
        SoundSystemImpl::Instance().PlaySfx("AFX_LevelClearItem");
    }
    if (MatchState == MatchState::Playing) {
        ++ComboCount;
    } else if (MatchState == MatchState::BonusTime) {
        ++ComboCountForBonusTime;
        // Each flag lets its branch run once. As the count rises by one, 10 takes the first branch
        // and sets its flag, 11 to 18 take neither, and 19 takes the second.
        if (ComboCountForBonusTime >= kLongCascade && !BonusTime10ComboAddBlock) {
            DangerModeColorProb = 0;
            BonusTime10ComboAddBlock = true;
            ResetAppearColorProbability();
        } else if (ComboCountForBonusTime >= kVeryLongCascade && !BonusTime20ComboAddBlock) {
            BonusTime20ComboAddBlock = true;
            ResetAppearColorProbability();
        }
    }
}

// Play restarts the count at 1, so three calls of ComboPlus bring it to 4, the first count shown.
// The reset comes last because the text and the achievement read the old count.
void MatchModel::ComboText() {
    constexpr int kLongestPlainCombo = 3;
    IsShowComboText = MatchState == MatchState::Playing && ComboCount > kLongestPlainCombo;
    if (IsShowComboText) {
        MatchFrameViewModel->ComboText(ComboCount);
        GameModel->GPGS_AchivenmentCompare(AchievementType::Combo, ComboCount);
    }
    if (MatchState == MatchState::Playing) {
        ComboCount = 1;
    } else if (MatchState == MatchState::BonusTime) {
        ComboCountForBonusTime = 1;
    }
}

} // namespace palq
