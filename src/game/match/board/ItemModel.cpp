/*
 * Makes pieces from their templates and decides when a special kind is due. Init has to run before
 * any of the questions, as it fetches MatchMgr and starts the pacing afresh. The IsCreate methods
 * check the level's spawn line and the state of the match first and ask SpawnPacing last, with the
 * level's figures and the Count of the piece class. That order matters because a yes from the
 * pacing is already booked as a piece.
 */
#include "game/match/board/ItemModel.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/pieces/ChameleonItem.hpp"
#include "game/match/pieces/ClamItem.hpp"
#include "game/match/pieces/DonutItem.hpp"
#include "game/match/pieces/KeyItem.hpp"
#include "game/match/pieces/MysteryItem.hpp"
#include "game/match/pieces/SpiralItem.hpp"
#include "game/match/pieces/TimeBombItem.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {

void ItemModel::OnCreate() {
    Instance = this;
}

void ItemModel::Setup() {
    // Init and the cells read shared instances, so Setup sets this one itself and does not depend
    // on OnCreate having run.
    Instance = this;
    Init();
}

void ItemModel::Init() {
    MatchMgr = MatchModel::Instance;
    // All eight start over together. A kind left out here would carry its pacing from one level
    // into the next.
    spiral = donut = clam = timeBomb = fireTimeBomb = mystery = chameleon = key = {};
    // The weights outlast a level and are read only while one of them is missing, so a failed load
    // is tried again at the next level.
    if (!m_MysteryData || !m_S_TreeData) {
        LoadWeights();
    }
}

void ItemModel::LoadWeights() {
    const ApplicationDataLocation location = Development->DefaultDataLocation(*ApplicationSettings);
    // One generic loader serves both types of weights. It skips a set that is already there, so
    // when only one is missing, only that one is read.
    const auto load = [&](auto& weights, auto loader) {
        if (!weights) {
            weights = loader(location, GameSettings->DataSetName);
            // The total is worked out once, right after a successful load. After a failed one the
            // optional stays empty.
            if (weights) {
                weights->InitTotal();
            }
        }
    };
    load(m_MysteryData, &GameDataSystem::LoadMysteryData);
    load(m_S_TreeData, &GameDataSystem::LoadSTreeData);
}

// The pointer leads into List_Item, so it holds only as long as the list does not change. A kind
// without a row gives null.
const Template* ItemModel::TemplateOf(ItemType type) const {
    const auto row = std::ranges::find(List_Item, type, &ItemObj::m_ItemType);
    return row != List_Item.end() ? &row->m_ItemObj : nullptr;
}

Ref<SceneObject> ItemModel::CreateItem(ItemType type) {
    if (const Template* source = TemplateOf(type)) {
        // The instance goes under the field of the current match, so MatchMgr must be set by now.
        return ObjectPoolSystem::Instance->GetObject(*source, MatchMgr->GameField);
    }
    Log::Info("ItemManager::CreateItem::Item is null:{}", type);
    return nullptr;
}

void ItemModel::Init_ObjectPool_Item() {
    // Only the plain piece is handed to the pool here, and nothing happens when it has no row.
    if (const Template* source = TemplateOf(ItemType::Normal)) {
        ObjectPoolSystem::Instance->RestoreObj(*source);
    }
}

// Six kinds ask this and stay away in bonus time; spirals and donuts do not ask.
bool ItemModel::IsBonusTime() const {
    return MatchMgr->MatchState == MatchState::BonusTime;
}

bool ItemModel::IsCreateSpiral(const Board& bd, bool istop) {
    const LevelData& level = *MatchMgr->LevelData;
    // A creator passes false and skips the column. With column 4 closed, the spawn line gets a no
    // without touching the pacing, while a creator there still gets an answer from it.
    return (!istop || level.SpiralSpawnLine.at(bd.X)) &&
           spiral.TrySpawn({level.Spiral_MinExist, level.Spiral_MaxExist, level.Spiral_Interval, level.Spiral_SpawnCnt},
                           SpiralItem::Count);
}

bool ItemModel::IsCreateDonut(const Board& bd) {
    const LevelData& level = *MatchMgr->LevelData;
    // There is no istop here, so a donut needs an open column whoever asks.
    return level.DonutSpawnLine.at(bd.X) &&
           donut.TrySpawn({level.Donut_MinExist, level.Donut_MaxExist, level.Donut_Interval, level.Donut_SpawnCnt},
                          DonutItem::Count);
}

bool ItemModel::IsCreateClam(const Board& bd, bool istop) {
    const LevelData& level = *MatchMgr->LevelData;
    // Bonus time stops clams from either source, before the pacing can count one.
    return (!istop || level.ClamSpawnLine.at(bd.X)) && !IsBonusTime() &&
           clam.TrySpawn({level.Clam_MinExist, level.Clam_MaxExist, level.Clam_Interval, level.Clam_SpawnCnt},
                         ClamItem::Count);
}

bool ItemModel::IsCreateTimeBomb(const Board& bd, bool istop) {
    const LevelData& level = *MatchMgr->LevelData;
    return (!istop || level.TimeBombSpawnLine.at(bd.X)) && !IsBonusTime() &&
           timeBomb.TrySpawn(
               {level.TimeBomb_MinExist, level.TimeBomb_MaxExist, level.TimeBomb_Interval, level.TimeBomb_SpawnCnt},
               TimeBombItem::Count);
}

bool ItemModel::IsCreateFireTimeBomb(const Board& bd, bool istop) {
    const LevelData& level = *MatchMgr->LevelData;
    // Fire time bombs have their own pacing, column list and figures, so a time bomb that comes
    // does not use up their turn.
    return (!istop || level.FireTimeBombSpawnLine.at(bd.X)) && !IsBonusTime() &&
           fireTimeBomb.TrySpawn({level.FireTimeBomb_MinExist, level.FireTimeBomb_MaxExist, level.FireTimeBomb_Interval,
                                  level.FireTimeBomb_SpawnCnt},
                                 FireTimeBombItem::Count);
}

bool ItemModel::IsCreateMystery(const Board& bd) {
    const LevelData& level = *MatchMgr->LevelData;
    // Like donuts, mysteries and chameleons need an open column in every case.
    return level.MysterySpawnLine.at(bd.X) && !IsBonusTime() &&
           mystery.TrySpawn(
               {level.Mystery_MinExist, level.Mystery_MaxExist, level.Mystery_Interval, level.Mystery_SpawnCnt},
               MysteryItem::Count);
}

bool ItemModel::IsCreateChameleon(const Board& bd) {
    const LevelData& level = *MatchMgr->LevelData;
    return level.ChameleonSpawnLine.at(bd.X) && !IsBonusTime() &&
           chameleon.TrySpawn(
               {level.Chameleon_MinExist, level.Chameleon_MaxExist, level.Chameleon_Interval, level.Chameleon_SpawnCnt},
               ChameleonItem::Count);
}

bool ItemModel::IsCreateKey(const Board& bd, bool istop) {
    const LevelData& level = *MatchMgr->LevelData;
    // The list of bottle panels is shared by all cells. Once it is empty no key comes, not even
    // from a creator, and the pacing is left as it was.
    return (!istop || level.KeySpawnLine.at(bd.X)) && !Board::m_ListBottlePanel->empty() && !IsBonusTime() &&
           key.TrySpawn({level.Key_MinExist, level.Key_MaxExist, level.Key_Interval, level.Key_SpawnCnt},
                        KeyItem::Count);
}

} // namespace palq
