/*
 * Decides which piece a cell gets on a refill: one that warps in, one from a creator above, or one
 * from the spawn line. The spawn line and the creators both hand an ordered list of kinds to
 * SpawnFirstOf, which makes the first one due and otherwise a plain piece. Pacing is kept in
 * ItemModel, where a yes already counts the piece, so a kind must be asked about only when it
 * would really be made.
 */
#include <algorithm>

#include "game/core/level/LevelData.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/CreatorKinds.hpp"
#include "game/match/board/ItemModel.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

/// What the spawn line offers before a plain piece, in order.
constexpr std::array kTopOffers{kAnyFood,          ItemType::Spiral,    ItemType::Donut,
                                ItemType::Clam,    ItemType::TimeBomb,  ItemType::FireTimeBomb,
                                ItemType::Mystery, ItemType::Chameleon, ItemType::Key};

// Food does not come through here, since TrySpawn hands it on before a color is needed.
ColorType SpawnColorOf(ItemType kind) {
    const bool isColorless = kind == ItemType::Spiral || kind == ItemType::Donut || kind == ItemType::Clam;
    return isColorless ? ColorType::None : ColorType::Rnd;
}

// Only WhenMissionNotCleared looks at the goal; with another condition the kind stays wanted after
// the goal is met.
bool IsStillWanted(TileSpawnCondition condition, MissionKind goal) {
    return condition != TileSpawnCondition::WhenMissionNotCleared || !MissionViewModel::Instance->IsMissionClear(goal);
}

} // namespace

bool Board::TopSpawnItem() {
    // The row counts only under gravity. With gravity on, an open column 3 and a closed row 0
    // still give no piece.
    if (!LevelData->defaultSpawnLine.at(X) || (LevelData->isUseGravity && !LevelData->defaultSpawnLineY.at(Y))) {
        return false;
    }
    // Seeded pieces come in list order and skip all pacing. The flag goes down with the last seed,
    // so the next call uses the ordinary offers.
    if (*isTutorialSeed && !List_Seed->empty()) {
        GenItem(ItemType::Normal, List_Seed->front(), 0, true);
        List_Seed->erase(List_Seed->begin());
        isTutorialSeed = !List_Seed->empty();
    } else {
        SpawnFirstOf(kTopOffers, true);
    }
    ItemDropAnim(true, false);
    return true;
}

bool Board::CreatorSpawnItem(Board& top) {
    if (m_IsWarpOutBoard) {
        if (!top.IsNowItemDrop()) {
            return false;
        }
        // The piece is made here before the one in the other cell is destroyed, so that cell still
        // holds it during the first call.
        WarpOutItemCreate(top);
        WarpInItemDestroy(top);
        return true;
    }
    if (top.m_IsCreatorEmpty) {
        // An empty creator works as a spawn line, and it is this cell's column that has to be
        // open, not the creator's.
        return TopSpawnItem();
    }
    const auto creator = std::ranges::find_if(kCreatorKinds, [&](const CreatorKind& kind) { return top.*kind.flag; });
    if (creator == kCreatorKinds.end()) {
        return false;
    }
    // False leaves out the spawn lines, and for spirals and time bombs the goal conditions as
    // well.
    SpawnFirstOf(creator->offers, false);
    top.GetPanel(creator->layer)->AddAction();
    ItemDropAnim(true, false);
    return true;
}

bool Board::CreatorSpawnItem_Side(const Board& side) {
    return side.m_IsCreatorEmpty && TopSpawnItem();
}

void Board::SpawnFirstOf(std::span<const ItemType> kinds, bool istop) {
    // The order is the priority. Asking ends at the first piece made, so later kinds are not
    // counted for a piece that never comes.
    for (const ItemType kind : kinds) {
        if (TrySpawn(kind, istop)) {
            return;
        }
    }
    GenItem(ItemType::Normal, ColorType::Rnd, 0, true);
}

bool Board::TrySpawn(ItemType kind, bool istop) {
    if (kind == kAnyFood) {
        return MissionViewModel::Instance->CreatFoodItem(*this, istop);
    }
    // The pacing is asked first, and GenItem runs only after a yes.
    return IsSpawnDue(kind, istop) && GenItem(kind, SpawnColorOf(kind), 0, true);
}

bool Board::IsSpawnDue(ItemType kind, bool istop) {
    // A creator goes on producing its kind after that goal is met.
    switch (kind) {
    case ItemType::Spiral:
        return istop ? IsCreateSpiral() : ItemMgr->IsCreateSpiral(*this, false);
    case ItemType::TimeBomb:
        return istop ? IsCreateTimeBomb() : ItemMgr->IsCreateTimeBomb(*this, false);
    case ItemType::FireTimeBomb:
        return istop ? IsCreateFireTimeBomb() : ItemMgr->IsCreateFireTimeBomb(*this, false);
    case ItemType::Donut:
        // No creator offers donuts, clams, mysteries or chameleons, so these cases need no regard
        // for istop.
        return IsCreateDonut();
    case ItemType::Clam:
        return IsCreateClam();
    case ItemType::Mystery:
        return ItemMgr->IsCreateMystery(*this);
    case ItemType::Chameleon:
        return ItemMgr->IsCreateChameleon(*this);
    case ItemType::Key:
        return ItemMgr->IsCreateKey(*this, istop);
    default:
        // None ends up here, which lets a creator with a single kind fill its second offer with
        // it.
        return false;
    }
}

bool Board::IsCreateSpiral() {
    // The goal is checked before the pacing, because a yes from ItemMgr counts a spiral. The four
    // methods below keep the same order.
    return IsStillWanted(LevelData->Spiral_SpawnCondition, MissionKind::Spiral) && ItemMgr->IsCreateSpiral(*this, true);
}

bool Board::IsCreateDonut() {
    return IsStillWanted(LevelData->Donut_SpawnCondition, MissionKind::Donut) && ItemMgr->IsCreateDonut(*this);
}

bool Board::IsCreateClam() {
    return IsStillWanted(LevelData->Clam_SpawnCondition, MissionKind::Clam) && ItemMgr->IsCreateClam(*this, true);
}

bool Board::IsCreateTimeBomb() {
    return IsStillWanted(LevelData->TimeBomb_SpawnCondition, MissionKind::TimeBomb) &&
           ItemMgr->IsCreateTimeBomb(*this, true);
}

bool Board::IsCreateFireTimeBomb() {
    return IsStillWanted(LevelData->FireTimeBomb_SpawnCondition, MissionKind::FireTimeBomb) &&
           ItemMgr->IsCreateFireTimeBomb(*this, true);
}

} // namespace palq
