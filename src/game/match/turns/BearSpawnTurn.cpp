/*
 * Puts a bear on a random bear start once enough moves have been counted, and ends the turn when
 * it has grown in. Step_Play either ends the turn at once or starts a spawn, and after a spawn
 * Step_Process ends it when SpwanCnt is back at zero. The move count carries over from one
 * Step_Play to the next.
 */
#include "game/match/turns/BearSpawnTurn.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/pieces/JellyBearItem.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

/// The pieces that a bear replaces only when there is no other start left to try.
constexpr std::array kSpared{ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb, ItemType::Rainbow};

bool CanTakeBear(const Board& cell, bool isLastStart) {
    // A time bomb at 0 keeps its place, because TimeBombTurn may have handed that very piece to
    // MissionMgr.
    if (!cell.IsItemExist() || cell.Holds(ItemType::JellyBear) ||
        (cell.Holds(ItemType::TimeBomb) && cell.m_Item->m_Value == 0)) {
        return false;
    }
    return isLastStart || std::ranges::find(kSpared, cell.m_Item->m_ItemType) == kSpared.end();
}

Ref<Board> PickBearStart() {
    // Draws from a copy, so the shared list keeps its starts. With a Bomb on one start and a
    // Normal piece on the other, a Bomb drawn first is refused while the other start remains, and
    // the Normal piece gives way.
    std::vector<Ref<Panel>> starts = *Board::m_ListBearStartPanel;
    while (!starts.empty()) {
        const Ref<Panel> start = Random::Pick(starts);
        std::erase(starts, start);
        if (CanTakeBear(*start->m_Board, starts.empty())) {
            return start->m_Board;
        }
    }
    return nullptr;
}

} // namespace

void BearSpawnTurn::Step_Init() {
    BaseTurn::Step_Init();
    SpwanCnt = 0;
    Bear_Interval = 0;
}

void BearSpawnTurn::Step_Play() {
    // The count rises only in moves that want a bear, since the first test cuts the second short.
    // With a level interval of 3, two such moves pass and the third goes on to spawn.
    if (!IsBearWanted() || ++Bear_Interval < MatchMgr->LevelData->Bear_Interval) {
        SpecialItemStep_After();
        return;
    }
    Bear_Interval = 0;
    if (const Ref<Board> start = PickBearStart()) {
        start->GenItem(ItemType::JellyBear, ColorType::Rnd);
        JellyBearSpawn(*start, Track(SpwanCnt));
    }
}

void BearSpawnTurn::Step_Process() {
    if (SpwanCnt <= 0) {
        SpecialItemStep_After();
    }
}

bool BearSpawnTurn::IsBearWanted() const {
    return !Board::m_ListBearStartPanel->empty() && !IsBearGoalMet() &&
           *JellyBearItem::Count < MatchMgr->LevelData->Bear_MaxExist;
}

void BearSpawnTurn::JellyBearSpawn(Board& board, const Callback<>& complete) {
    constexpr float kGrowSeconds = 0.5f;
    SceneObject& bear = board.m_Item->Object();
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelJumpItem");
    // Hidden before the first frame of the growth, which swells a little past full size and
    // settles.
    bear.SetLocalScale(0);
    Sequence(*this)
        .Append(Tween::Scale(bear, 1, kGrowSeconds).Ease(Ease::OutBack))
        .AppendCallback(MarkForMatching(board))
        .OnComplete(complete);
}

} // namespace palq
