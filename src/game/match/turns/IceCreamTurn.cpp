/*
 * Counts the moves in which no ice cream was hit and, when the level's interval is reached, lets
 * one block spread to a neighbouring cell. CountMove keeps the two counters and decides, Spread
 * picks a source and a target, and Grow replaces the target's piece with a block. The step then
 * passes on without waiting for the growth animation.
 */
#include "game/match/turns/IceCreamTurn.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"
#include "game/match/layers/IceCreamCreatorPanel.hpp"
#include "game/match/layers/IceCreamPanel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {

void IceCreamTurn::Step_Init() {
    BaseTurn::Step_Init();
    ResetIntervals();
    IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamTurn::Step_Play() {
    if (CountMove()) {
        ResetIntervals();
        Spread();
    }
    MatchMgr->SetStep(StepType::ConveyorBelt);
}

void IceCreamTurn::ResetIntervals() {
    IceCream_Interval = 0;
    IceCreamCreator_Interval = 0;
}

bool IceCreamTurn::CountMove() {
    const bool hasIceCream = *IceCreamPanel::Count > 0;
    const bool hasCreator = *IceCreamCreatorPanel::Count > 0;
    if (!hasIceCream && !hasCreator) {
        return false;
    }
    // Reads the hit flag and clears it in one go, so that one hit holds back a single move's
    // growth and restarts both counts.
    if (std::exchange(*IceCreamPanel::m_IceCreamBrust, false)) {
        ResetIntervals();
        return false;
    }
    // Each count rises only while its own kind is on the board, and either one can trigger the
    // spread. With an ice cream interval of 2, the first move without a hit gives 1 and the second
    // gives 2, which is due.
    IceCream_Interval += hasIceCream ? 1 : 0;
    IceCreamCreator_Interval += hasCreator ? 1 : 0;
    const LevelData& level = *MatchMgr->LevelData;
    return IceCream_Interval >= level.IceCream_Interval || IceCreamCreator_Interval >= level.IceCreamCreator_Interval;
}

void IceCreamTurn::Spread() {
    std::vector<std::pair<Ref<Panel>, Ref<Board>>> candidates;
    for (const Ref<Board>& cell : MatchMgr->ListBoard) {
        for (const Ref<Panel>& layer : cell->m_ListPanel) {
            const PanelType kind = layer->m_PanelType;
            if ((kind == PanelType::IceCream_Block || kind == PanelType::IceCream_Creator) && !cell->IsPanelCage()) {
                for (const Ref<Board>& target : GetCopyPossibleNeighbor(*cell)) {
                    // One entry for each pair of source and target, so a piece that touches three
                    // blocks is listed three times and is drawn more readily.
                    candidates.emplace_back(layer, target);
                }
            }
        }
    }
    // Growth waits until the walk is over, because it adds to a cell's layer list. Without a
    // candidate nothing grows, yet the counts have already restarted.
    if (!candidates.empty()) {
        const auto [source, target] = Random::Pick(candidates);
        Grow(*source, *target);
    }
}

void IceCreamTurn::Grow(Panel& source, Board& target) {
    constexpr float kStartScale = 0.25f;
    constexpr float kGrowSeconds = 0.5f;

    // A block passes on its own strength, while a creator makes blocks of strength 1. The mission
    // total rises by the same number, so a source with Defence 2 adds 2.
    int defence = source.Defence;
    if (const auto creator = Ref(source).As<IceCreamCreatorPanel>()) {
        creator->CreateAnimation();
        defence = 1;
    }
    target.ItemDestroy();
    target.GenPanel(PanelType::IceCream_Block, defence, 0);
    // Relies on GenPanel putting the new layer last in the list.
    Panel& grown = *target.m_ListPanel.back();
    grown.Create();
    if (defence <= 0) {
        Log::Error("Defence count is little than 0");
    }
    grown.Object().SetLocalScale(kStartScale);
    Tween::Scale(grown.Object(), 1, kGrowSeconds).Ease(Ease::OutBack);
    MissionMgr->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, defence);
}

Board::List IceCreamTurn::GetCopyPossibleNeighbor(const Board& board) {
    Board::List cells{board.Top(), board.Bottom(), board.Left(), board.Right()};
    std::erase_if(cells, std::not_fn(isCopyPossible));
    return cells;
}

bool IceCreamTurn::isCopyPossible(const Ref<Board>& board) {
    return board && board->IsNowItemBrust() && board->Holds(ItemType::Normal) && board->IsPanelDestory() &&
           !board->m_IsConveyerBeltBoard;
}

} // namespace palq
