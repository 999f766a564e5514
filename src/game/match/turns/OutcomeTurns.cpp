/*
 * Closes a run of turn steps and turns its result into a match state. MissionTurn picks the step
 * that follows, while the turns below it set a MatchState as soon as they play.
 */
#include "game/match/turns/OutcomeTurns.hpp"

#include <algorithm>

#include "game/match/board/Board.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {

void MissionTurn::Step_Play() {
    isItemStep = false;
    if (std::ranges::any_of(MatchMgr->ListBoard, &Board::m_MatchingCheck)) {
        MatchMgr->SetStep(StepType::Matching);
    } else if (MissionMgr->CheckMissionClear()) {
        // Asked before the fail check, so a last move that meets the goals wins.
        MatchMgr->SetStep(StepType::Clear);
    } else if (MissionMgr->CheckMissionFail()) {
        MissionMgr->MissionFailAnimation({this, [this] { MatchMgr->SetStep(StepType::Fail); }});
    } else {
        MatchMgr->SetStep(StepType::Wait);
    }
}

void ShufflingTurn::Step_Play() {
    MatchMgr->SetMatchState(MatchState::Shuffling);
}

void ClearTurn::Step_Play() {
    // Entering this step again once the bonus has begun must not start it a second time.
    if (MatchMgr->MatchState == MatchState::Playing) {
        MatchMgr->SetMatchState(MatchState::BonusTime);
    }
}

void FailTurn::Step_Play() {
    MatchMgr->SetMatchState(MatchState::GameFail);
}

void GiveUpTurn::Step_Play() {
    MatchMgr->SetMatchState(MatchState::End);
}

void ContinueTurn::Step_Play() {
    MatchMgr->SetMatchState(MatchState::Playing);
}

} // namespace palq
