/*
 * Decides when goal pieces enter the board. For food, FoodSetting builds the quotas and books the
 * pieces the level starts with, MissionInterval counts moves, and CreatFoodItem places a piece
 * once the interval, the limits and an open quota allow it. Each food booked lowers its quota and
 * marks the rhythm for a restart at the next move. Donuts follow the state of their goal instead.
 */
#include <algorithm>

#include "engine/core/Random.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ItemModel.hpp"
#include "game/match/pieces/FoodItem.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

/// The six foods come in the same order as pieces and as goals.
constexpr int kFoodOffset = ToInt(ItemType::Misson_Food1) - ToInt(MissionKind::StrawberryCake);

// The range test relies on the six food types standing next to each other in ItemType.
bool IsFood(ItemType type) {
    return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

} // namespace

void MissionViewModel::FoodSetting() {
    List_MsInfo_Food.clear();
    if (!CSD->isFoodMission) {
        return;
    }
    std::ranges::copy_if(CSD->missionInfo, std::back_inserter(List_MsInfo_Food),
                         [](const MissionInfo& goal) { return goal.type == MissionType::Food; });
    // Must come before the loop, which books the starting pieces in the same counters. With a
    // quota of 5 and two such pieces on the board, 3 are left to spawn.
    RestartFoodRhythm();
    for (const ItemType type : CSD->items) {
        if (IsFood(type)) {
            CreatFoodItemApply(type);
        }
    }
}

void MissionViewModel::RestartFoodRhythm() {
    food_Interval = 0;
    food_SpawnCnt = 0;
    food_Spawn = false;
}

void MissionViewModel::MissionInterval() {
    if (!CSD->isFoodMission) {
        return;
    }
    // The restart waits for the next move, so several pieces can spawn within one move, up to the
    // level's food_SpawnCnt. With an interval of 3, the moves after a spawn count 1, 2 and 3, and
    // food is due again; while the board holds its maximum, the count stands still.
    if (food_Spawn) {
        RestartFoodRhythm();
    }
    if (FoodItem::Count < CSD->food_MaxExist) {
        ++food_Interval;
    }
}

bool MissionViewModel::CreatFoodItem(Board& bd, bool istop) {
    const bool isDue = CSD->isFoodMission && (!istop || CSD->foodSpawnLine.at(bd.X)) &&
                       FoodItem::Count < CSD->food_MaxExist && food_Interval >= CSD->food_Interval &&
                       food_SpawnCnt < CSD->food_SpawnCnt;
    if (!isDue) {
        return false;
    }
    // Collects the quotas that are still open, one entry each however much is left in them.
    list_index.clear();
    for (int quota = 0; quota < std::ssize(List_MsInfo_Food); ++quota) {
        if (List_MsInfo_Food[quota].count > 0) {
            list_index.push_back(quota);
        }
    }
    if (list_index.empty()) {
        return false;
    }
    const MissionKind kind = List_MsInfo_Food.at(Random::Pick(list_index)).kind;
    const auto type = static_cast<ItemType>(ToInt(kind) + kFoodOffset);
    if (!IsFood(type)) {
        return false;
    }
    bd.GenItem(type, ColorType::None, 0, true);
    CreatFoodItemApply(type);
    return true;
}

void MissionViewModel::CreatFoodItemApply(ItemType type) {
    food_Spawn = true;
    ++food_SpawnCnt;
    const auto kind = IsFood(type) ? static_cast<MissionKind>(ToInt(type) - kFoodOffset) : MissionKind::StrawberryCake;
    if (const auto quota = std::ranges::find(List_MsInfo_Food, kind, &MissionInfo::kind);
        quota != List_MsInfo_Food.end()) {
        --quota->count;
    }
}

bool MissionViewModel::CreateDonutItem(Board& bd) {
    // IsMissionClear is also true for a kind without a goal, so a level that has no donut goal
    // gets no donuts here.
    if (IsMissionClear(MissionKind::Donut) || !ItemModel::Instance->IsCreateDonut(bd)) {
        return false;
    }
    bd.GenItem(ItemType::Donut, ColorType::None, 0, true);
    return true;
}

} // namespace palq
