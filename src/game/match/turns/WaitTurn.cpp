#include "game/match/turns/WaitTurn.hpp"

#include "engine/core/Log.hpp"
#include "game/match/board/GravityDisplayer.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"

namespace palq {
namespace {

constexpr float kHintSeconds = 6;
constexpr float kGravityShowSeconds = 8;

bool IsTutorialPlaying() {
    return TutorialViewModel::Instance && TutorialViewModel::Instance->IsPlayingTutorial;
}

} // namespace

void WaitTurn::Step_Init() {
    BaseTurn::Step_Init();
    focuscheck = true;
}

void WaitTurn::Step_Play() {
    if (MatchMgr->ShufflingCheck()) {
        MatchMgr->SetStep(StepType::Shuffling);
    }
    // A bonus phase that began before the level's first wait, as the console can begin one, ends in this step with
    // the match won: there is nothing to point out on its board.
    const bool isBonus =
        MatchMgr->MatchState == MatchState::BonusTime || MatchMgr->MatchState == MatchState::BonusTimeSkip;
    if (std::exchange(focuscheck, false) && !isBonus) {
        MatchMgr->FocusShow();
        ShowGravity();
    } else {
        GravityShowTime = 0;
    }
    hinttime = 0;
    toldTakesTouch = false;
}

void WaitTurn::Step_Process() {
    // What drives the game from outside, through a real window, waits for this before it drags a piece.
    if (!toldTakesTouch && Log::IsRead(LogLevel::Debug) && MatchMgr->TakesTouch()) {
        toldTakesTouch = true;
        Log::Debug("The board takes a move");
    }
    if (!MatchMgr->WaitsForMove()) {
        return;
    }
    if (!MatchMgr->m_IsFocus) {
        hinttime += Time::Delta();
        // During a swap the two cells hold each other's pieces, even if these are about to go back.
        if (hinttime > kHintSeconds && !MatchMgr->IsSwitching()) {
            hinttime = 0;
            if (!IsTutorialPlaying()) {
                MatchMgr->HintOffer();
            }
        }
    }

    GravityShowTime += Time::Delta();
    if (GravityShowTime > kGravityShowSeconds && !*GravityDisplayer::useDefaultGravity) {
        GravityShowTime = 0;
        ShowGravity();
    }
}

void WaitTurn::ShowGravity() {
    if (!IsTutorialPlaying()) {
        MatchMgr->ShowGravity();
    }
}

} // namespace palq
