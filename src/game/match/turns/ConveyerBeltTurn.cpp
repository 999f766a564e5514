#include "game/match/turns/ConveyerBeltTurn.hpp"

#include "game/match/board/Board.hpp"
#include "game/match/layers/ConveyerBeltPanel.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {

void ConveyerBeltTurn::Step_Play() {
    const auto& belts = *Board::m_ListConveyerBeltPanel;
    if (belts.empty()) {
        MatchMgr->SetStep(StepType::Chameleon);
        return;
    }
    // Every piece is lifted before any moves, so each goes one place whatever the order of the list.
    for (const Ref<ConveyerBeltPanel>& belt : belts) {
        belt->ConveyerBeltInItSetting();
    }
    MoveCnt = 0;
    for (const Ref<ConveyerBeltPanel>& belt : belts) {
        belt->ConveyerBeltMove(Track(MoveCnt));
    }
}

void ConveyerBeltTurn::Step_Process() {
    if (MoveCnt > 0) {
        return;
    }
    for (const Ref<ConveyerBeltPanel>& belt : *Board::m_ListConveyerBeltPanel) {
        belt->ConveyerBeltStop();
    }
    MatchMgr->SetStep(StepType::Chameleon);
}

} // namespace palq
