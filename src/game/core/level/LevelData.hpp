#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.hpp"
#include "game/core/level/Directions.hpp"
#include "game/core/level/ItemType.hpp"
#include "game/core/level/MissionType.hpp"
#include "game/core/level/OutcomeWeights.hpp"
#include "game/core/level/PanelType.hpp"

namespace palq {

/// The board is this many cells wide and high. Cell (x, y), counted from the top left, has the index x + 9y.
inline constexpr int kBoardSize = 9;
inline constexpr int kCellCount = kBoardSize * kBoardSize;

PALQ_ENUM(TileSpawnCondition, Always, WhenMissionNotCleared);

/// One layer of a cell.
struct PanelData {
    PanelType paneltype{};
    /// The layer's strength at the start; -1 for a kind that has none.
    int defence = 0;
    /// Depends on the kind: a warp's pair, a relic's anchor cell.
    int value = 0;
    /// Depends on the kind: a belt's ConveyerBeltInfo.
    std::string addData;
};

/// Leaves `addData` out where there is none.
template <>
struct JsonCodec<PanelData> {
    static Json Write(const PanelData& layer);
    static void Read(const Json& json, PanelData& layer);
};

/// The layers of one cell, from the bottom up.
struct Pannels {
    std::vector<PanelData> listinfo;

    PALQ_JSON_FIELDS(listinfo)
};

/// One goal of a level.
struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int count = 0;

    void Copy(const MissionInfo& other) { *this = other; }

    PALQ_JSON_FIELDS(type, kind, count)
};

/// One level, as its file holds it. Play changes it, so every match loads its own.
struct LevelData {
    using SpawnLine = std::array<bool, kBoardSize>;
    static constexpr SpawnLine kOpenSpawnLine{true, true, true, true, true, true, true, true, true};

    /// Has every cell receive its pieces from above.
    void CreateGravity();

    std::string Id;
    std::string Description;

    /// For each cell, the sides from which it may receive pieces.
    std::vector<std::vector<DROP_DIR>> DropDirs;
    /// Without it, DropDirs and the row spawn lines are ignored and everything falls downwards.
    bool isUseGravity = false;
    std::array<Pannels, kCellCount> panels{};
    std::array<ItemType, kCellCount> items{};
    std::array<ColorType, kCellCount> colors{};
    /// The cells whose pieces pulse when play begins.
    std::vector<int> focus;
    std::vector<int> tutorialMask;

    // The columns at whose top each family of pieces may enter.
    SpawnLine defaultSpawnLine{};
    SpawnLine foodSpawnLine{};
    SpawnLine SpiralSpawnLine{};
    SpawnLine DonutSpawnLine{};
    SpawnLine TimeBombSpawnLine{};
    SpawnLine FireTimeBombSpawnLine{};
    SpawnLine MysterySpawnLine{};
    SpawnLine ChameleonSpawnLine{};
    SpawnLine KeySpawnLine{};
    SpawnLine ClamSpawnLine{};

    // The same by row. Play consults only the first.
    SpawnLine defaultSpawnLineY = kOpenSpawnLine;
    SpawnLine foodSpawnLineY = kOpenSpawnLine;
    SpawnLine SpiralSpawnLineY = kOpenSpawnLine;
    SpawnLine DonutSpawnLineY = kOpenSpawnLine;
    SpawnLine TimeBombSpawnLineY = kOpenSpawnLine;
    SpawnLine FireTimeBombSpawnLineY = kOpenSpawnLine;
    SpawnLine MysterySpawnLineY = kOpenSpawnLine;
    SpawnLine ChameleonSpawnLineY = kOpenSpawnLine;
    SpawnLine KeySpawnLineY = kOpenSpawnLine;
    SpawnLine ClamSpawnLineY = kOpenSpawnLine;

    std::array<bool, kColorCount> appearColor{};
    /// The relative odds of the six colours; all 0 means even odds.
    std::vector<float> appearColorProbability = std::vector<float>(kColorCount);
    std::int64_t scoreStar1 = 0;
    std::int64_t scoreStar2 = 0;
    std::int64_t scoreStar3 = 0;
    int limit_Move = 0;

    MissionType missionType = MissionType::OrderN;
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isHunterMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    bool isScoreMission = false;
    std::vector<MissionInfo> missionInfo;

    // The pacing of each family. MaxExist caps how many are on the board, Interval is the turns between spawns, and
    // once MinExist are there, SpawnCnt limits how many come in a turn.
    int food_MaxExist = 0;
    int food_Interval = 0;
    int food_SpawnCnt = 0;

    TileSpawnCondition Spiral_SpawnCondition = TileSpawnCondition::WhenMissionNotCleared;
    int Spiral_MinExist = 0;
    int Spiral_MaxExist = 0;
    int Spiral_Interval = 0;
    int Spiral_SpawnCnt = 0;

    TileSpawnCondition Donut_SpawnCondition = TileSpawnCondition::WhenMissionNotCleared;
    int Donut_MinExist = 0;
    int Donut_MaxExist = 0;
    int Donut_Interval = 0;
    int Donut_SpawnCnt = 0;

    TileSpawnCondition TimeBomb_SpawnCondition = TileSpawnCondition::WhenMissionNotCleared;
    int TimeBomb_MinExist = 0;
    int TimeBomb_MaxExist = 0;
    int TimeBomb_Interval = 0;
    int TimeBomb_SpawnCnt = 0;
    int TimeBomb_FirstCount = 15;

    int Bear_MaxExist = 0;
    int Bear_Interval = 0;

    int IceCream_Interval = 1;
    int IceCreamCreator_Interval = 1;

    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0;
    int Mystery_MaxExist = 0;
    int Mystery_Interval = 0;
    int Mystery_SpawnCnt = 0;

    int Chameleon_MinExist = 0;
    int Chameleon_MaxExist = 0;
    int Chameleon_Interval = 0;
    int Chameleon_SpawnCnt = 0;

    int Key_MinExist = 0;
    int Key_MaxExist = 0;
    int Key_Interval = 0;
    int Key_SpawnCnt = 0;

    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    /// The four pieces that a jewel tree releases.
    std::array<ItemType, 4> JewelTreeItem{ItemType::Line_X, ItemType::Line_X, ItemType::Line_X, ItemType::Line_X};
    std::array<ColorType, 4> JewelTreeItemColor{ColorType::Rnd, ColorType::Rnd, ColorType::Rnd, ColorType::Rnd};
    palq::DifficultLevel DifficultLevel = palq::DifficultLevel::Normal;

    TileSpawnCondition FireTimeBomb_SpawnCondition = TileSpawnCondition::WhenMissionNotCleared;
    int FireTimeBomb_MinExist = 0;
    int FireTimeBomb_MaxExist = 0;
    int FireTimeBomb_Interval = 0;
    int FireTimeBomb_SpawnCnt = 0;
    int FireTimeBomb_FirstCount = 3;

    TileSpawnCondition Clam_SpawnCondition = TileSpawnCondition::WhenMissionNotCleared;
    int Clam_MinExist = 0;
    int Clam_MaxExist = 0;
    int Clam_Interval = 0;
    int Clam_SpawnCnt = 0;

    PALQ_JSON_FIELDS(Id, Description, DropDirs, isUseGravity, panels, items, colors, focus, tutorialMask,
                     defaultSpawnLine, foodSpawnLine, SpiralSpawnLine, DonutSpawnLine, TimeBombSpawnLine,
                     FireTimeBombSpawnLine, MysterySpawnLine, ChameleonSpawnLine, KeySpawnLine, ClamSpawnLine,
                     defaultSpawnLineY, foodSpawnLineY, SpiralSpawnLineY, DonutSpawnLineY, TimeBombSpawnLineY,
                     FireTimeBombSpawnLineY, MysterySpawnLineY, ChameleonSpawnLineY, KeySpawnLineY, ClamSpawnLineY,
                     appearColor, appearColorProbability, scoreStar1, scoreStar2, scoreStar3, limit_Move, missionType,
                     isOrderNMission, isOrderSMission, isWaferMission, isFoodMission, isBearMission, isHunterMission,
                     isIceCreamMission, isJamMission, isScoreMission, missionInfo, food_MaxExist, food_Interval,
                     food_SpawnCnt, Spiral_SpawnCondition, Spiral_MinExist, Spiral_MaxExist, Spiral_Interval,
                     Spiral_SpawnCnt, Donut_SpawnCondition, Donut_MinExist, Donut_MaxExist, Donut_Interval,
                     Donut_SpawnCnt, TimeBomb_SpawnCondition, TimeBomb_MinExist, TimeBomb_MaxExist, TimeBomb_Interval,
                     TimeBomb_SpawnCnt, TimeBomb_FirstCount, Bear_MaxExist, Bear_Interval, IceCream_Interval,
                     IceCreamCreator_Interval, Mystery_SettingType, Mystery_MinExist, Mystery_MaxExist,
                     Mystery_Interval, Mystery_SpawnCnt, Chameleon_MinExist, Chameleon_MaxExist, Chameleon_Interval,
                     Chameleon_SpawnCnt, Key_MinExist, Key_MaxExist, Key_Interval, Key_SpawnCnt, S_Tree_SettingType,
                     JewelTreeItem, JewelTreeItemColor, DifficultLevel, FireTimeBomb_SpawnCondition,
                     FireTimeBomb_MinExist, FireTimeBomb_MaxExist, FireTimeBomb_Interval, FireTimeBomb_SpawnCnt,
                     FireTimeBomb_FirstCount, Clam_SpawnCondition, Clam_MinExist, Clam_MaxExist, Clam_Interval,
                     Clam_SpawnCnt)
};

/// Compiled once, for the record's size.
template <>
struct JsonCodec<LevelData> {
    static Json Write(const LevelData& level);
    static void Read(const Json& json, LevelData& level);
};

// Records of the level-file family that no file holds at present.

struct ItemData {
    ItemType items = ItemType::Normal;
    ColorType colors = ColorType::None;
    int value = 0;

    PALQ_JSON_FIELDS(items, colors, value)
};

struct Items {
    std::vector<ItemData> listinfo;

    PALQ_JSON_FIELDS(listinfo)
};

struct ConveyerData {
    int conveyertype = 0;

    PALQ_JSON_FIELDS(conveyertype)
};

} // namespace palq
