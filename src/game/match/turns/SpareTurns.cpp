/*
 * Starts one drop from each bottom cell and moves on to Matching at once, without waiting for
 * landings.
 */
#include "game/match/turns/SpareTurns.hpp"

#include "game/match/board/Board.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {

void DropTurn::Step_Process() {
    for (int x = 0; x < MatchDefines::MaxX; ++x) {
        MatchMgr->GetBoard(x, MatchDefines::MaxY - 1)->GravityDropItemRow();
    }
    MatchMgr->SetStep(StepType::Matching);
}

} // namespace palq
