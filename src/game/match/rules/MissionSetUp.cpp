/*
 * Prepares the goals of a level from its data. MissionSetting takes over the level, adds a relic
 * goal where needed, replaces the counts of goals that depend on the board's contents, and then
 * copies the goals into the list that decides the outcome and the list on show. The counting
 * methods share one walk over the layers of the cells and differ in what a layer is worth.
 */
#include <algorithm>
#include <map>

#include "engine/core/Log.hpp"
#include "game/match/board/PanelModel.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/rules/MatchDefines.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

// Adds up worth(layer) for the layers of the given type. For layers with defences 2, 0 and -1,
// GetPanelCount gets 2, as a negative defence is worth 0, while GetPanelCountIgnoringDefence gets
// 3.
template <class Worth>
int SumOverLayers(const LevelData& level, PanelType type, Worth worth) {
    int sum = 0;
    for (const Pannels& cell : level.panels) {
        for (const PanelData& layer : cell.listinfo) {
            sum += layer.paneltype == type ? worth(layer) : 0;
        }
    }
    return sum;
}

// A single layer that returns false here rules out its whole cell in CheckNotJamBoard. Jam does so
// because that cell is covered already.
bool LeavesRoomForJam(const PanelData& layer) {
    if (layer.paneltype == PanelType::Default_Empty || layer.paneltype == PanelType::Jam) {
        return false;
    }
    const Panel& kind = *PanelModel::Instance->GetPanelInfo(layer.paneltype);
    return kind.PanelDestroy || (kind.ItemExist && kind.TogetherMission);
}

} // namespace

int MissionViewModel::GetPanelCount(PanelType type) const {
    return SumOverLayers(*CSD, type, [](const PanelData& layer) { return std::max(layer.defence, 0); });
}

int MissionViewModel::GetPanelCountIgnoringDefence(PanelType type) const {
    return SumOverLayers(*CSD, type, [](const PanelData&) { return 1; });
}

int MissionViewModel::GetItemCount(ItemType type) const {
    return static_cast<int>(std::ranges::count(CSD->items, type));
}

int MissionViewModel::CheckIceCreamCount() const {
    return GetPanelCount(PanelType::IceCream_Block);
}

int MissionViewModel::CheckNotJamBoard() const {
    return static_cast<int>(std::ranges::count_if(CSD->panels, [](const Pannels& cell) {
        // The test for an empty list is needed because all_of is true for a cell without layers,
        // which would then be counted.
        return !cell.listinfo.empty() && std::ranges::all_of(cell.listinfo, LeavesRoomForJam);
    }));
}

void MissionViewModel::MissionSetting(std::shared_ptr<LevelData> levelData) {
    CSD = std::move(levelData);
    IsTimeBombOver = false;
    FailureType = FailureType::None;
    MoveLimitInit();
    matchFrameViewModelUI->ScoreUIInit();

    // Goes before the lists are copied, and puts its goal in front, so that the relic goal
    // survives the cut to kMaxGoals. With four goals in the level, it is the last of them that
    // drops out.
    AddRelicGoal();
    for (MissionInfo& goal : CSD->missionInfo) {
        if (IsCounted(goal.type)) {
            goal.count = CountOnBoard(goal);
        }
    }
    FoodSetting();

    List_MsInfo_PC = CSD->missionInfo;
    // OrderSpeed has kMaxGoals places and is indexed by goal, so a longer list would make
    // TakeOrder throw.
    if (std::ssize(List_MsInfo_PC) > kMaxGoals) {
        Log::Error("Mission count great than 4");
        List_MsInfo_PC.resize(kMaxGoals);
    }
    List_MsInfo_UI = List_MsInfo_PC;
    matchFrameViewModelUI->MissionInit(List_MsInfo_UI, CSD->isScoreMission);
    SequenceInit();
}

void MissionViewModel::AddRelicGoal() {
    // A relic goal that is already there keeps its count. This also prevents a second one when the
    // same level data, which is changed in place, is set up again.
    if (std::ranges::count(CSD->missionInfo, MissionType::Relic, &MissionInfo::type) > 0) {
        return;
    }
    int relics = 0;
    for (int index = 0; index < MatchDefines::CellCount; ++index) {
        for (const PanelData& layer : CSD->panels.at(index).listinfo) {
            // A relic layer counts just in the cell whose index it holds: layers of value 12 in
            // cells 12 and 13 add one relic, at cell 12.
            relics += layer.paneltype == PanelType::Relic && layer.value == index ? 1 : 0;
        }
    }
    if (relics > 0) {
        CSD->missionInfo.insert(CSD->missionInfo.begin(), {MissionType::Relic, MissionKind::Relic, relics});
    }
}

/// What the board holds of a goal that is to clear it all, and the goal's own count for any other.
int MissionViewModel::CountOnBoard(const MissionInfo& goal) const {
    static const std::map<MissionKind, PanelType> kCountedByHits = {
        {MissionKind::Bread, PanelType::Bread_Block}, {MissionKind::LollyCage, PanelType::Lolly_Cage},
        {MissionKind::IceCage, PanelType::Ice_Cage},  {MissionKind::Bottle, PanelType::Bottle_Cage},
        {MissionKind::S_Tree, PanelType::S_Tree},
    };
    // Three bread layers with defences 2, 1 and 3 make a goal of 6, but three crackers a goal of
    // 3. Time bombs are counted when the level gives 0; a count of its own stands.
    switch (goal.type) {
    case MissionType::OrderN:
        if (const auto layer = kCountedByHits.find(goal.kind); layer != kCountedByHits.end()) {
            return GetPanelCount(layer->second);
        }
        return goal.kind == MissionKind::Cracker ? GetPanelCountIgnoringDefence(PanelType::Cracker) : goal.count;
    case MissionType::OrderS:
        if (goal.count == 0 && (goal.kind == MissionKind::TimeBomb || goal.kind == MissionKind::FireTimeBomb)) {
            return GetItemCount(goal.kind == MissionKind::TimeBomb ? ItemType::TimeBomb : ItemType::FireTimeBomb);
        }
        return goal.count;
    case MissionType::Wafer:
        return GetPanelCount(PanelType::Wafer_floor);
    case MissionType::IceCream:
        return CheckIceCreamCount();
    case MissionType::Jam:
        return CheckNotJamBoard();
    default:
        return goal.count;
    }
}

} // namespace palq
