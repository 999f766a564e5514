/*
 * Deals with the two kinds of bomb whose count has reached zero. The first turn only records a
 * spent time bomb in MissionMgr and passes on to the second, which blows up spent fire bombs and
 * passes on to the ice cream step. The fire walls land on a delay while later steps already run,
 * so a separate routine looks for a possible move once they are down.
 */
#include "game/match/turns/BombTurns.hpp"

#include <algorithm>

#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

constexpr float kSecondsBetweenWalls = 0.15f;

bool HasRunOut(const Board& cell, ItemType bomb) {
    return cell.Holds(bomb) && cell.m_Item->m_Value <= 0;
}

} // namespace

void TimeBombTurn::Step_Play() {
    if (SpecialItemStep_Before()) {
        return;
    }
    for (const Ref<Board>& board : MatchMgr->ListBoard) {
        if (HasRunOut(*board, ItemType::TimeBomb)) {
            MissionMgr->IsTimeBombOver = true;
            MissionMgr->TimeBombOver = board->m_Item;
            // One spent bomb is enough to settle the outcome, so the first in board order is
            // recorded.
            break;
        }
    }
    MatchMgr->SetStep(StepType::FireTimeBomb);
}

void FireTimeBombTurn::Step_Play() {
    if (SpecialItemStep_Before()) {
        return;
    }
    int mostWalls = 0;
    for (const Ref<Board>& board : MatchMgr->ListBoard) {
        if (HasRunOut(*board, ItemType::FireTimeBomb)) {
            // The bombs go off together and each starts its own count of walls, so the longest run
            // decides the wait, not the sum. Bombs with 3 and 5 walls give 5 * 0.15 = 0.75
            // seconds.
            mostWalls = std::max(mostWalls, Explode(*board));
        }
    }
    if (mostWalls > 0) {
        StartRoutine(LookForMoveAfter(static_cast<float>(mostWalls) * kSecondsBetweenWalls));
    }
    MatchMgr->SetStep(StepType::IceCream);
}

int FireTimeBombTurn::Explode(Board& board) {
    // The effects read the bomb's colour and position, so they must come before GenItem replaces
    // the piece.
    EffectSystem::Instance->TimeBombEffect(board.GetBoardPos(), board.m_Item->m_Color);
    EffectSystem::Instance->BigBrustEffect(board.m_Item->Object().Position());
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelClearItem");
    board.GenItem(ItemType::Normal, ColorType::Rnd);
    board.m_MatchingCheck = true;

    int walls = 0;
    for (const Ref<Board>& neighbor : GetGeneratePossibleNeighbor(board)) {
        ++walls;
        // Walls land one after another: three neighbours get theirs after 0.15, 0.3 and 0.45
        // seconds.
        neighbor->GenPanelWaitFor(PanelType::FireWallBlock, 1, 0, {}, static_cast<float>(walls) * kSecondsBetweenWalls);
    }
    return walls;
}

Routine FireTimeBombTurn::LookForMoveAfter(float seconds) {
    // The walls land after the Wait step has looked for a move, and may take the last one away.
    co_await Seconds(seconds);
    // Waits at least one frame, and longer while a switch is under way.
    do {
        co_await NextFrame();
    } while (MatchMgr->IsSwitching());

    // The match has moved on during the wait, so the step is read afresh. Outside the Wait step
    // nothing is done here, as that step looks for a move itself.
    const bool isWaiting = MatchMgr->StepType == StepType::Wait && MatchMgr->MatchState == MatchState::Playing;
    if (isWaiting && MatchMgr->ShufflingCheck()) {
        MatchMgr->SetStep(StepType::Shuffling);
    }
}

Board::List FireTimeBombTurn::GetGeneratePossibleNeighbor(const Board& board) {
    Board::List cells{board.TopLeft(),     board.Top(),    board.TopRight(),   board.Right(),
                      board.BottomRight(), board.Bottom(), board.BottomLeft(), board.Left()};
    std::erase_if(cells, std::not_fn(IsGeneratePossible));
    return cells;
}

bool FireTimeBombTurn::IsGeneratePossible(const Ref<Board>& board) {
    constexpr std::array kFireproof{PanelType::Ice_Cage, PanelType::IceCream_Block, PanelType::Lolly_Cage,
                                    PanelType::FireWallBlock};
    // A neighbour beyond the edge of the board comes as null, and the first test drops it.
    return board && board->IsPanelDestory() && !board->m_IsConveyerBeltBoard &&
           std::ranges::none_of(kFireproof, [&](PanelType layer) { return board->HasPanel(layer); });
}

} // namespace palq
