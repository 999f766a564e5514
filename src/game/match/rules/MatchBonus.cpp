/*
 * Plays the bonus phase that turns the moves left into special pieces and sets them off, or skips
 * it with a predicted score. Co_BonusTime spends remainMoveCount piece by piece, with sweeps that
 * burst the specials and wait for the board to settle. Co_SkipBonusTime stops that work, makes the
 * remaining pieces at once and estimates their worth from the board. CreateCnt tells both paths
 * how many pieces are still being made, and both end in GameClear.
 */
#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/match/turns/StepType.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

/// What a skipped bonus phase is reckoned from.
struct BoardWorth {
    int linesAndBombs = 0;
    int layeredCells = 0;
    /// The score for destroying every piece and layer.
    int score = 0;
};

// Adds up the board in one pass. A cell without a piece under two layers of 100 each gives 100 +
// 100 + 10 = 210, yet counts as a single layered cell.
BoardWorth WorthOf(const MatchModel::Boards& boards) {
    constexpr int kBlockedCellScore = 10;
    BoardWorth worth;
    for (const Ref<Board>& board : boards) {
        bool isLayered = false;
        for (const Ref<Panel>& panel : board->m_ListPanel) {
            if (panel->m_PanelType != PanelType::Default_Empty) {
                isLayered = true;
                worth.score += panel->DestoryScore;
            }
        }
        worth.layeredCells += isLayered ? 1 : 0;
        if (const Ref<Item>& item = board->m_Item) {
            worth.score += item->DestoryScore;
            worth.linesAndBombs += item->m_ItemType >= ItemType::Line_X && item->m_ItemType <= ItemType::Bomb ? 1 : 0;
        } else if (isLayered) {
            worth.score += kBlockedCellScore;
        }
    }
    return worth;
}

} // namespace

void MatchModel::BonusTime() {
    AddRoutine("BonusTime", StartRoutine(Co_BonusTime()));
}

void MatchModel::SkipBonusTime() {
    // Running abilities are stopped before the skip routine starts its own work.
    AbilitySystem::Instance->StopAllAbility();
    AddRoutine("SkipBonusTime", StartRoutine(Co_SkipBonusTime()));
}

void MatchModel::ChangeBonusTimeSkipState() {
    SetMatchState(MatchState::BonusTimeSkip);
}

Routine MatchModel::Co_BonusTime() {
    constexpr int kItemsPerHunterTarget = 4;
    constexpr float kPauseWithoutBonus = 1;
    constexpr float kBannerSeconds = 0.6f;
    constexpr float kItemSeconds = 0.15f;
    MatchFrameViewModel->setEnableSkipButton(0);
    bonusTimeStartScore = GameScore;
    const int targets = MissionViewModel::Instance->GetMissionLeftCnt(MissionType::Hunter, MissionKind::Hunter);
    // A hunter level earns its pieces from the targets left, not from the moves: 3 targets give
    // 12.
    remainMoveCount = LevelData->isHunterMission ? kItemsPerHunterTarget * targets : LevelData->limit_Move;

    if (remainMoveCount <= 0) {
        co_await Seconds(kPauseWithoutBonus);
    } else {
        OnStartBonusTime->Raise();
        MatchFrameViewModel->BonusTime();
        co_await Seconds(kBannerSeconds);
        OnStartBonusBrustItems->Raise();
    }
    while (remainMoveCount > 0) {
        if (StartBonusItem()) {
            co_await Seconds(kItemSeconds);
        } else if (GetSpecialItem()) {
            co_await StartSweep();
        } else {
            break;
        }
    }
    // Sets off the pieces made since the last sweep.
    co_await StartSweep();

    SetMatchState(MatchState::GameClear);
    Log::Debug("MatchModel::BonusTime::Bonus Score: {}", GameScore - bonusTimeStartScore);
    Log::Debug("MatchModel::BonusTime::End Score: {}", GameScore);
}

/// Spends one of the moves left on a bonus piece. False when no plain piece is there to become one.
bool MatchModel::StartBonusItem() {
    const Ref<Board> board = GetNormalItemBoard();
    if (!board) {
        return false;
    }
    --remainMoveCount;
    MissionViewModel::Instance->ApplyOfBonusTime(remainMoveCount);
    StartRoutine(CreateBonusItem(board));
    return true;
}

// The cell is taken by value, since a reference could dangle once the routine has suspended.
Routine MatchModel::CreateBonusItem(Ref<Board> board) {
    constexpr float kChangeSeconds = 0.1f;
    constexpr int kBombsInTen = 2;
    ++CreateCnt;
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsStatusChange");
    co_await MatchFrameViewModel->Co_BonusTimeEffect(board);

    EffectSystem::Instance->ItemChangeEffect(board->GetBoardPos());
    EffectSystem::Instance->PounderEffect(board->GetBoardPos(), ColorType::None);
    co_await Seconds(kChangeSeconds);

    const ItemType type = Random::Range(0, 10) < kBombsInTen ? ItemType::Bomb : ItemType::Line_C;
    board->GenItem(type, ColorType::Rnd, 0, false, true);
    // The count drops only after GenItem, so a sweep that waits for 0 finds the finished piece on
    // the board.
    --CreateCnt;
}

RoutineHandle MatchModel::StartSweep() {
    constexpr float kStepSeconds = 0.1f;
    return AddRoutine("MatchSpecialPiece", StartRoutine(Co_AllBrustSpecialPiece(kStepSeconds)));
}

Routine MatchModel::Co_AllBrustSpecialPiece(float stepDelay) {
    while (CreateCnt > 0) {
        co_await NextFrame();
    }
    // The next special is looked up afresh each time, because a burst can set off or create
    // others.
    for (Ref<Board> special = GetSpecialItem(); special; special = GetSpecialItem()) {
        special->Brust(false, 0, true, true, ItemType::None);
        SetStep(StepType::Matching);
        co_await Seconds(stepDelay);

        // The wait comes only after the last special found. The loop then looks once more, in case
        // the cascade has made new ones.
        if (!GetSpecialItem()) {
            // The board rests in Wait only when the console has started the phase with goals still open.
            while (StepType != StepType::Clear && StepType != StepType::Wait) {
                co_await NextFrame();
            }
        }
    }
}

Routine MatchModel::Co_SkipBonusTime() {
    constexpr float kPauseSeconds = 0.1f;
    Log::Debug("MatchModel::SkipBonusTime::Start Score: {0}", GameScore);
    // Read before the loop below, which lowers remainMoveCount with each piece it starts.
    const int bonusItems = remainMoveCount;
    StopRoutines();
    // Starts all the pieces without the usual gap, and stops early when no plain piece is left.
    for (bool started = true; started && remainMoveCount > 0;) {
        started = StartBonusItem();
    }
    while (CreateCnt > 0) {
        co_await NextFrame();
    }

    constexpr auto kMostPredicted = static_cast<float>(kMostScore);
    // The limit is applied while the value is still a float, as converting one too large for int
    // is undefined.
    ShowScoreText(static_cast<int>(std::min(PredictBonusScore(bonusItems), kMostPredicted)), nullptr, ColorType::None);
    Log::Debug("MatchModel::BonusTimeSkip::Bonus Score: {}", GameScore - bonusTimeStartScore);
    Log::Debug("MatchModel::BonusTimeSkip::End Score: {}", GameScore);
    co_await Seconds(kPauseSeconds);

    // A cascade that went on behind the popup would change the score after the stars were given.
    AbilitySystem::Instance->CancelAll();
    StopCellWork();
    SetStep(StepType::Wait);
    SetMatchState(MatchState::GameClear);
}

/// Each bonus piece clears a part of the board, a larger one when other specials are there to be set off.
float MatchModel::PredictBonusScore(int bonusItems) const {
    const BoardWorth worth = WorthOf(ListBoard);
    // Every special beyond the number of bonus pieces saves 0.2 of a piece, up to 2. With 8
    // specials and 3 bonus pieces this is 0.2 * 5 = 1.
    const float chaining = std::clamp(0.2f * static_cast<float>(worth.linesAndBombs - bonusItems), 0.0f, 2.0f);
    // The draw starts at 5 and chaining takes away 2 at most, so the divisor below stays at 3 or
    // more.
    const float itemsToClearBoard = Random::Range(5.0f, 9.0f) - chaining;
    // For example, 3 bonus pieces, 6 needed to clear the board and a board worth 6000 give 3000.
    const float clear = static_cast<float>(bonusItems) / itemsToClearBoard * static_cast<float>(worth.score);
    Log::Debug("MatchModel::BonusTimeSkip::Current Predict Score: clear: {}", clear);
    // Without this return, the layered cells would still add to the score when there are no bonus
    // pieces.
    if (bonusItems <= 0) {
        return 0;
    }

    // Between 5 and 15 percent of the layered cells count as created, and a separate draw does the
    // same for destroyed. For 20 cells each draw gives 1 to 3, so the two parts add at most 900
    // and 600.
    const float created = Random::Range(0.05f, 0.15f) * static_cast<float>(worth.layeredCells);
    const float destroyed = Random::Range(0.05f, 0.15f) * static_cast<float>(worth.layeredCells);
    const float create = created * Random::Range(0.0f, 300.0f);
    Log::Debug("MatchModel::BonusTimeSkip::Predict Score: create: {}", create);
    const float destroy = destroyed * Random::Range(0.0f, 200.0f);
    Log::Debug("MatchModel::BonusTimeSkip::Predict Score: destroy: {}", destroy);
    return clear + create + destroy;
}

} // namespace palq
