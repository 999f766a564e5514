/*
 * Scores, bursts and counts the plain piece, with separate flags for its score, effect and sound.
 */
#include "game/match/pieces/NormalItem.hpp"

#include "game/core/save/AmountCaps.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {

int NormalItem::GetDestroyScore(bool combo) const {
    if (!m_BrustScore) {
        return 0;
    }
    // Only a combo multiplies the score: at a combo count of 3, a piece worth 10 asks for 30, with
    // kMostScore as the limit.
    return combo ? MultiplyAmount(m_MatchMgr->ComboCount, DestoryScore, kMostScore) : DestoryScore;
}

void NormalItem::Brust(Completion Complete, ItemType type) {
    if (m_SkipBust) {
        return;
    }
    if (m_BrustEffect) {
        m_EffectMgr->PieceEffect(m_Board->GetBoardPos(), m_Color);
        ShowBlast(type, m_Color);
    }
    if (m_BrustSound) {
        BoardSounds::Play(BoardSounds::kClearItem);
    }
    Complete({});
}

void NormalItem::CombineBrust(ItemType combinetype, Completion Complete) {
    Item::CombineBrust(combinetype, Complete);
    Complete({});
}

void NormalItem::MissionApply() {
    if (m_Color >= ColorType::RED && m_Color <= ColorType::ORANGE) {
        // The cast needs MissionKind to give these colours the same numbers as ColorType. Other
        // colours count for no goal.
        CountGoal(MissionType::OrderN, static_cast<MissionKind>(m_Color));
    }
}

} // namespace palq
