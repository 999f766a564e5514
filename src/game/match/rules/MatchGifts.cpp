/*
 * Places special pieces on the board as gifts, either one on continuing or several as an ad bonus.
 * Both paths choose a cell first and then let Co_CreateSpecialItem show the effect and swap the
 * piece. The ad path reports the chosen positions before it changes anything and ends by starting
 * the Matching step, while the other path calls its callback last.
 */
#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/turns/StepType.hpp"

namespace palq {

Routine MatchModel::Co_CreateSpecialItem(Ref<Board> board, ItemType type, ColorType color) {
    constexpr float kChangeSeconds = 0.1f;
    EffectSystem::Instance->ItemChangeEffect(board->GetBoardPos());
    co_await Seconds(kChangeSeconds);

    board->GenItem(type, color);
    board->m_MatchingCheck = true;
}

void MatchModel::Continue_BonusItem(ItemType bonusItem, Callback<> complete) {
    StartRoutine(Co_Continue_BonusItem(bonusItem, std::move(complete)));
}

// The arguments are taken by value because they must outlive the waits. The callback runs even if
// no cell was found or the type is neither of the two, so the caller is not left waiting.
Routine MatchModel::Co_Continue_BonusItem(ItemType bonusItem, Callback<> complete) {
    if (bonusItem == ItemType::Bomb || bonusItem == ItemType::Rainbow) {
        if (const Ref<Board> board = GetNormalItemBoard()) {
            const ColorType color = bonusItem == ItemType::Bomb ? ColorType::Rnd : ColorType::None;
            co_await Co_CreateSpecialItem(board, bonusItem, color);
        }
    }
    complete();
}

void MatchModel::AD_BonusItem(Callback<std::vector<Vec3>> complete, float delay, std::vector<ItemType> types,
                              std::vector<ColorType> colors) {
    StartRoutine(Co_AD_BonusItem(std::move(complete), delay, std::move(types), std::move(colors)));
}

Routine MatchModel::Co_AD_BonusItem(Callback<std::vector<Vec3>> complete, float delay, std::vector<ItemType> types,
                                    std::vector<ColorType> colors) {
    Boards picked;
    std::vector<Vec3> positions;
    for (std::size_t gift = 0; gift < types.size(); ++gift) {
        if (const Ref<Board> board = PickAdBonusBoard(picked)) {
            // Recorded at once, so that the next pick cannot choose the same cell.
            picked.push_back(board);
            positions.push_back(board->GetBoardPos());
        } else {
            Log::Error("GetItemBoard is NULL. Can NOT Add AdBonus.");
        }
    }
    complete(positions);
    co_await Seconds(delay);

    for (std::size_t gift = 0; gift < picked.size(); ++gift) {
        // Types and cells are paired by position: with three types and two cells found, the first
        // two types are made. Each gift waits for the one before it, and `colors` must be long
        // enough or at() throws.
        co_await Co_CreateSpecialItem(picked[gift], types[gift], colors.at(gift));
    }
    SetStep(StepType::Matching);
}

/// Takes the kind of piece that the player will miss least, and never one that the level points out.
Ref<Board> MatchModel::PickAdBonusBoard(const Boards& taken) const {
    constexpr int kSearchLevels = 5;
    for (int level = 0; level < kSearchLevels; ++level) {
        // A later level is searched only when focus and earlier picks leave nothing of this one.
        // After level 4 the answer is null.
        Boards candidates = GetBoardByStep(level);
        std::erase_if(candidates, [&](const Ref<Board>& board) {
            return std::ranges::count(LevelData->focus, board->Index()) > 0 || std::ranges::count(taken, board) > 0;
        });
        if (!candidates.empty()) {
            return Random::Pick(candidates);
        }
    }
    return nullptr;
}

} // namespace palq
