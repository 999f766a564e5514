/*
 * Hands the player's boosters to a listener one unit at a time, with short pauses, while touch is
 * blocked. ApplyBoost collects the plain cells, announces the extra moves, then the line and bomb
 * boosters with a random cell each, and finally unblocks touch and starts play. A listener that
 * throws costs only its own unit.
 */
#include "game/match/turns/BoostTurn.hpp"

#include <numeric>
#include <ranges>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"

namespace palq {

void BoostTurn::Step_Init() {
    BaseTurn::Step_Init();
    // This empties the map, so SetBoostItem has to be called after Step_Init and before Step_Play.
    boostItems.clear();
}

void BoostTurn::Step_Play() {
    StartRoutine(ApplyBoost());
}

Routine BoostTurn::ApplyBoost() {
    constexpr int kMovesPerBooster = 5;
    constexpr float kBeatSeconds = 0.1f;
    constexpr float kLookSeconds = 1;

    MatchMgr->ToggleBlockTouch(true);
    std::vector<int> candidates = CellsForBoosters();

    // Each extra move is announced on its own: two MovePlus boosters make ten announcements, 0.1
    // seconds apart.
    for (int moves = CountOf(BoostItemType::MovePlus) * kMovesPerBooster; moves > 0; --moves) {
        Announce(BoostItemType::MovePlus, 0);
        co_await Seconds(kBeatSeconds);
    }
    co_await Seconds(kBeatSeconds);

    for (const BoostItemType type : {BoostItemType::LineCandy, BoostItemType::BombDrop}) {
        for (int units = CountOf(type); units > 0; --units) {
            if (candidates.empty()) {
                Log::Warning("Generate boost item target is none");
                // Leaves only the loop for this type. With two cells, three LineCandy and one
                // BombDrop, two lines are placed and each type then logs one warning.
                break;
            }
            // A cell is used up only when the listener succeeded. After a failure it stays open to
            // later units, but the failed unit is not tried again.
            if (const int cellIndex = Random::Pick(candidates); Announce(type, cellIndex)) {
                std::erase(candidates, cellIndex);
            }
            co_await Seconds(kBeatSeconds);
        }
    }
    if (HasBoostItem()) {
        co_await Seconds(kLookSeconds);
    }

    MatchMgr->ToggleBlockTouch(false);
    MatchMgr->TransitPlayingState();
}

std::vector<int> BoostTurn::CellsForBoosters() const {
    std::vector<int> indices;
    for (const Ref<Board>& cell : MatchMgr->ListBoard) {
        if (cell->Holds(ItemType::Normal) && cell->IsPanelItemExist()) {
            indices.push_back(cell->Index());
        }
    }
    return indices;
}

int BoostTurn::CountOf(BoostItemType type) const {
    const auto found = boostItems.find(type);
    return found != boostItems.end() ? found->second : 0;
}

bool BoostTurn::HasBoostItem() const {
    const auto counts = boostItems | std::views::values;
    // An empty map sums to 0, and so does one whose counts are all 0, so neither causes the longer
    // pause.
    return std::reduce(counts.begin(), counts.end()) != 0;
}

bool BoostTurn::Announce(BoostItemType type, int cellIndex) {
    // An exception that got out of here would end ApplyBoost before it unblocks touch and starts
    // play.
    try {
        (*BoostItemStartEvent)(ToString(type), cellIndex);
        return true;
    } catch (const std::exception& error) {
        SendError(error);
        return false;
    }
}

void BoostTurn::SendError(const std::exception& error) {
    // An exception carries no stack, so the trace names where it was caught.
    const std::string trace = "BoostTurn::ApplyBoost";
    Log::Error("exception: {}, trace: {}", error.what(), trace);
    FirebaseManager::Instance().Log(FirebaseEventName::AppError,
                                    {{FirebaseEventParameterName::Message, std::string(error.what())},
                                     {FirebaseEventParameterName::StackTrace, trace}});
}

} // namespace palq
