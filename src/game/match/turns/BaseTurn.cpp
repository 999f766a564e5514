/*
 * Holds what the steps of the board pipeline share. SpecialItemStep_Before either lets a step's
 * mechanics act or passes on to the Mission step, and Track and MarkForMatching make the callbacks
 * through which animations report back. The three Check methods look for food, rings and combine
 * bread that are ready, and work on lists shared by the whole board.
 */
#include "game/match/turns/BaseTurn.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/motion/Tween.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/layers/CombineBreadPanel.hpp"
#include "game/match/layers/FoodArvPanel.hpp"
#include "game/match/layers/RingPanel.hpp"
#include "game/match/pieces/FoodItem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

bool IsAtRest(const Board& cell) {
    return !cell.m_DropAnim && !cell.m_ItemBrusting;
}

void FeedRing(const Ref<RingPanel>& ring) {
    Board& cell = *ring->m_Board;
    // Takes the first direction that offers a fitting piece and then returns, so a ring pulls in
    // one piece per call.
    for (int index = 0; index < std::ssize(cell.PossibleDrop_Dirs); ++index) {
        const Ref<Board>& source = cell.Neighbor(cell.PossibleDrop_Dirs[index]);
        if (source && source->Holds(ItemType::Normal) && IsAtRest(*source) &&
            source->m_Item->m_Color == ring->m_Color) {
            // Holds its own Ref to the ring, because the callback takes the ring out of the list.
            const auto retire = [&cell, ring] {
                cell.m_IsRingBoard = false;
                std::erase(*Board::m_ListRingPanel, ring);
            };
            cell.SeleteDropIndex = index;
            ring->Brust(source, {&cell, retire});
            return;
        }
    }
}

} // namespace

BaseTurn::BaseTurn() : MatchMgr(MatchModel::Instance), MissionMgr(MissionViewModel::Instance) {}

void BaseTurn::Step_Init() {
    StopAllRoutines();
    Tween::KillAll(*this);
    // Stopping the routines can cut off the bread scene before BrustCombineBreads clears this
    // flag, which would then stay set into the next level.
    combineBreadScenePlaying = false;
}

bool BaseTurn::SpecialItemStep_Before() {
    if (*isItemStep) {
        return false;
    }
    SpecialItemStep_After();
    return true;
}

void BaseTurn::SpecialItemStep_After() {
    MatchMgr->SetStep(StepType::Mission);
}

// The counter is held by reference and must outlive the animation. It rises here rather than when
// the animation starts, so a step that checks it right away already sees the work as running.
Callback<> BaseTurn::Track(int& running) {
    ++running;
    return {this, [&running] { --running; }};
}

Callback<> BaseTurn::MarkForMatching(Board& cell) {
    return {&cell, [&cell] { cell.m_MatchingCheck = true; }};
}

bool BaseTurn::IsBearGoalMet() const {
    // The flag is tested first because GetMissionLeftCnt gives 0 for a missing goal, which would
    // look like a goal that is met.
    return MatchMgr->LevelData->isBearMission &&
           MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0;
}

void BaseTurn::CheckFood() {
    for (const Ref<FoodArvPanel>& arrival : *Board::m_ListFoodArvPanel) {
        Board& cell = *arrival->m_Board;
        if (IsAtRest(cell) && cell.m_Item.As<FoodItem>()) {
            arrival->ArvAnim();
            cell.Take();
        }
    }
}

void BaseTurn::CheckRing() {
    // From the back, as a ring that is fed leaves the list.
    for (std::size_t left = Board::m_ListRingPanel->size(); left > 0; --left) {
        // Passes a Ref of its own, since erasing from the list would change the element that a
        // plain reference points to.
        FeedRing(Ref(Board::m_ListRingPanel->at(left - 1)));
    }
}

void BaseTurn::CheckCombineBread() {
    const auto isReady = [](const Ref<CombineBreadPanel>& bread) {
        return bread->Defence == 1 && !bread->PrepareBrust && !bread->m_Board->m_PanelBrusting;
    };
    const auto& breads = *CombineBreadPanel::CombineBreads;
    // all_of is true for an empty list, so without the first test the scene would start with no
    // bread. Once PrepareBrust is set below, isReady fails and the scene is not started twice.
    if (breads.empty() || !std::ranges::all_of(breads, isReady)) {
        return;
    }
    Log::Debug("BaseTurn::CheckCombineBread::PrepareBrust is true");
    for (const Ref<CombineBreadPanel>& bread : breads) {
        bread->PrepareBrust = true;
    }
    // Set before the routine starts, so that a scene which ends at once still leaves the flag
    // cleared.
    combineBreadScenePlaying = true;
    StartRoutine(MatchMgr->MatchFrameViewModel->PlayCombineBreadScene(breads, {this, &BaseTurn::BrustCombineBreads}));
}

void BaseTurn::BrustCombineBreads() {
    combineBreadScenePlaying = false;
    // A copy, as each loaf leaves the list when it bursts.
    const auto breads = *CombineBreadPanel::CombineBreads;
    for (auto index = std::ssize(breads) - 1; index >= 0; --index) {
        Log::Debug("BaseTurn::CheckCombineBread::PrepareBrust: brust index: {}", index);
        breads.at(index)->m_Board->Brust(true, 0, true, true, ItemType::None);
    }
}

} // namespace palq
