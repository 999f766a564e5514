/*
 * Makes pieces pulse while the player is to move: the hinted ones on offer, and the ones the level
 * focuses on. Each kind keeps its tweens and its pieces in a pair of lists and starts a coroutine
 * that watches WaitsForMove and clears both once the wait is over. HintInit and FocusInit do the
 * clearing and can be called at any time, even with nothing pulsing.
 */
#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/pieces/GhostItem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/turns/StepType.hpp"

namespace palq {
namespace {

Tween Pulse(Item& item, float scale, float seconds) {
    // Repeats forever, so the tween has to be kept and killed by whoever starts it.
    return Tween::Scale(item.Object(), scale, seconds).Loops(Tween::kForever, Loop::Yoyo);
}

/// Kills the pulses alone: by now an ability may be moving the same pieces, and waiting for its own tweens to end.
void StopPulsing(std::vector<Tween>& pulses, std::vector<Ref<Item>>& items) {
    // The lists are emptied by the exchange, so a second call finds nothing to do.
    for (const Tween& pulse : std::exchange(pulses, {})) {
        pulse.Kill();
    }
    for (const Ref<Item>& item : std::exchange(items, {})) {
        if (item) {
            // A pulse may be killed halfway through its swing, which would leave the piece at an
            // odd size.
            item->Object().SetLocalScale(1);
        }
    }
}

void SetGhostsDrifting(const std::vector<Ref<Item>>& items, bool drifting) {
    for (const Ref<Item>& item : items) {
        if (const Ref<GhostItem> ghost = item.As<GhostItem>()) {
            ghost->SetHovering(drifting);
        }
    }
}

} // namespace

bool MatchModel::WaitsForMove() const {
    return StepType == StepType::Wait && MatchState == MatchState::Playing;
}

bool MatchModel::TakesTouch() const {
    // The step stays Wait until the first burst of a power item ends, which for a special piece takes a while.
    return WaitsForMove() && !IsSwitching() && !SpecialEffect && std::ranges::none_of(ListBoard, &Board::IsBusy);
}

void MatchModel::HintOffer() {
    constexpr float kPulseSeconds = 0.65f;
    // A hint already showing is left alone; otherwise the same pieces would get a second pulse on
    // top of the first.
    if (m_HintOffer) {
        return;
    }
    const Boards& hinted = GetHintBoard();
    if (hinted.empty()) {
        return;
    }
    for (const Ref<Board>& board : hinted) {
        hintPulses.push_back(Pulse(*board->m_Item, HintScale, kPulseSeconds));
        List_HintItem.push_back(board->m_Item);
    }
    m_HintOffer = true;
    StartRoutine(Co_StopHint());
}

Routine MatchModel::Co_StopHint() {
    if (List_HintItem.empty()) {
        Log::Error("대박, 셔플링를 먼저 했는데 힌트가 없는 경우가 발생??");
        co_return;
    }
    while (WaitsForMove()) {
        // Checks once a frame, so the pulses stop soon after a step other than Wait begins or the
        // match leaves Playing.
        co_await NextFrame();
    }
    HintInit();
}

void MatchModel::HintInit() {
    m_HintOffer = false;
    StopPulsing(hintPulses, List_HintItem);
}

void MatchModel::FocusShow() {
    constexpr float kPulseScale = 1.3f;
    constexpr float kPulseSeconds = 0.7f;
    for (const int index : LevelData->focus) {
        // The entries of `focus` are cell indices, and a cell that holds no piece is passed over.
        if (const Ref<Item>& item = ListBoard.at(index)->m_Item) {
            focusPulses.push_back(Pulse(*item, kPulseScale, kPulseSeconds));
            List_FocusItem.push_back(item);
        }
    }
    if (!List_FocusItem.empty()) {
        m_IsFocus = true;
        SetGhostsDrifting(List_FocusItem, false);
        StartRoutine(Co_StopFocus());
    }
}

Routine MatchModel::Co_StopFocus() {
    while (WaitsForMove()) {
        co_await NextFrame();
    }
    FocusInit();
}

void MatchModel::FocusInit() {
    m_IsFocus = false;
    // Has to come before StopPulsing, which empties List_FocusItem; afterwards no ghost would be
    // found to set drifting again.
    SetGhostsDrifting(List_FocusItem, true);
    StopPulsing(focusPulses, List_FocusItem);
}

bool MatchModel::FocusContains(ItemTest test) const {
    return std::ranges::any_of(List_FocusItem, test, &Ref<Item>::Get);
}

} // namespace palq
