/*
 * Checks a level's goals and returns the first fault it meets as text, or nothing if there is
 * none. CheckGoals counts the goals, including one that the board's relics may add, then hands the
 * entries of missionInfo to CheckGoal in order. There a table of families gives the type that the
 * kind must have and the flag that must be set, and the count is held to its range. With
 * Vetting::Level the goal goes on to CheckSource, which asks whether the board, the refill or the
 * creators supply what it counts. The level is only read.
 */
#include <algorithm>

#include "engine/core/Find.hpp"
#include "game/core/level/LevelCheckParts.hpp"

namespace palq::level_check {
namespace {

using enum MissionKind;
using Bounds = LevelBounds;

/// The goal kinds from `first` up to the next family's are of one type, and counted only while the flag is set.
struct GoalFamily {
    MissionKind first;
    MissionType type;
    // Null for a family that no flag switches off, as with Relic and Score.
    bool LevelData::* flag;
    std::string_view flagName;
};

// FamilyOf does a binary search here, so the entries must stay in ascending order of `first`, and
// no kind may lie below the first entry.
constexpr std::array<GoalFamily, 10> kFamilies{{
    {None, MissionType::OrderN, &LevelData::isOrderNMission, "isOrderNMission"},
    {Line, MissionType::OrderS, &LevelData::isOrderSMission, "isOrderSMission"},
    {Wafer, MissionType::Wafer, &LevelData::isWaferMission, "isWaferMission"},
    {StrawberryCake, MissionType::Food, &LevelData::isFoodMission, "isFoodMission"},
    {MissionKind::Bear, MissionType::Bear, &LevelData::isBearMission, "isBearMission"},
    {MissionKind::IceCream, MissionType::IceCream, &LevelData::isIceCreamMission, "isIceCreamMission"},
    {MissionKind::Jam, MissionType::Jam, &LevelData::isJamMission, "isJamMission"},
    {MissionKind::Relic, MissionType::Relic, nullptr, {}},
    {Score, MissionType::Score, nullptr, {}},
    {MissionKind::Hunter, MissionType::Hunter, &LevelData::isHunterMission, "isHunterMission"},
}};

// Finds the first family that starts beyond `kind` and steps back by one. For Line the search
// stops at the Wafer entry, so the answer is the OrderS family. A kind beyond the last `first`
// belongs to the last family.
const GoalFamily& FamilyOf(MissionKind kind) {
    return *std::prev(std::ranges::upper_bound(kFamilies, kind, {}, &GoalFamily::first));
}

/// The goals that are to clear all of a layer take their counts from the board, whatever the file says.
constexpr std::array<std::pair<MissionKind, PanelType>, 9> kClearedLayers{{
    {Bread, PanelType::Bread_Block},
    {LollyCage, PanelType::Lolly_Cage},
    {IceCage, PanelType::Ice_Cage},
    {Cracker, PanelType::Cracker},
    {Bottle, PanelType::Bottle_Cage},
    {MissionKind::S_Tree, PanelType::S_Tree},
    {Wafer, PanelType::Wafer_floor},
    {MissionKind::IceCream, PanelType::IceCream_Block},
    {MissionKind::Jam, PanelType::Jam},
}};

bool HasAnyLayer(const LevelData& level, std::initializer_list<PanelType> types) {
    return std::ranges::any_of(types, [&](PanelType type) { return HasLayer(level, type); });
}

/// The refill brings pieces of a family that it paces with these fields.
bool Spawns(const LevelData& level, const LevelData::SpawnLine& line, int minExist, int maxExist, int batch) {
    const LevelData::SpawnLine columns = SpawnColumns(level);
    bool anyColumn = false;
    for (int column = 0; column < kBoardSize; ++column) {
        // The refill must make pieces in the same column that the family may enter. A family open
        // in column 3 alone gets none if the refill works only in column 4.
        anyColumn = anyColumn || (columns.at(column) && line.at(column));
    }
    // The batch limits only what comes once MinExist are there, so with a MaxExist of 5 and a
    // batch of 0, a MinExist of 2 still brings pieces and a MinExist of 0 brings none.
    return anyColumn && maxExist > 0 && (batch > 0 || minExist > 0);
}

/// Mystery pieces and trees turn into pieces of many kinds.
bool HasSurprises(const LevelData& level) {
    const bool mysteries =
        HasPiece(level, ItemType::Mystery) ||
        Spawns(level, level.MysterySpawnLine, level.Mystery_MinExist, level.Mystery_MaxExist, level.Mystery_SpawnCnt);
    return mysteries || HasLayer(level, PanelType::S_Tree);
}

// JewelTreeItem is filled by default even in a level without a tree, so the list counts only when
// the tree is on the board.
bool JewelsGive(const LevelData& level, ItemType type) {
    return HasLayer(level, PanelType::JewelTree_A) && std::ranges::count(level.JewelTreeItem, type) > 0;
}

// Whether the board alone covers a colour goal. Empty cells are left out even if they carry a
// colour: a goal of 12 passes with 12 coloured pieces and fails with 11.
bool HasPieces(const LevelData& level, ColorType color, int count) {
    int pieces = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        pieces += level.colors.at(cell) == color && level.items.at(cell) != ItemType::None ? 1 : 0;
    }
    return pieces >= count;
}

// Colours are numbered from 1 here and the two lists from 0, so ColorType 1 reads entry 0.
// ColorType::None has no entry and must not be passed.
bool Appears(const LevelData& level, ColorType color) {
    const std::vector<float>& odds = level.appearColorProbability;
    const int index = ToInt(color) - 1;
    // An empty list also gives true, and the odds are then never indexed. A list with any weight
    // above 0 needs an entry for each colour.
    const bool evenOdds = std::ranges::all_of(odds, [](float weight) { return weight == 0; });
    return level.appearColor.at(index) && (evenOdds || odds.at(index) > 0);
}

int RelicAnchors(const LevelData& level) {
    int anchors = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const PanelData* relic = FindFirst(level.panels.at(cell).listinfo, &PanelData::paneltype, PanelType::Relic);
        // Each cell of a relic holds the index of its anchor cell, so a relic is counted once,
        // where the two agree. With the value 10 in cells 10, 11, 19 and 20, only cell 10 counts.
        anchors += relic && relic->value == cell ? 1 : 0;
    }
    return anchors;
}

bool IsFood(MissionKind kind) {
    return kind >= StrawberryCake && kind <= Hamburger;
}

Reason CheckFood(const LevelData& level, const MissionInfo& goal) {
    if (!HasLayer(level, PanelType::FoodArrive)) {
        return fmt::format("the goal {} has no FoodArrive for the food to leave by", goal.kind);
    }
    // The food pieces must be numbered in the same order as the food goals: StrawberryCake gives
    // Misson_Food1, and the kind after it the piece after that.
    const auto piece = static_cast<ItemType>(ToInt(ItemType::Misson_Food1) + ToInt(goal.kind) - ToInt(StrawberryCake));
    // Food has no MinExist, so 0 is passed and food_SpawnCnt must be above 0. The creators need
    // the same two numbers but no open column.
    const bool fromAbove = Spawns(level, level.foodSpawnLine, 0, level.food_MaxExist, level.food_SpawnCnt) ||
                           (level.food_MaxExist > 0 && level.food_SpawnCnt > 0 &&
                            HasAnyLayer(level, {PanelType::Creator_Food, PanelType::Creator_Food_Sprial,
                                                PanelType::Creator_Food_TimeBomb, PanelType::Creator_Key_Food}));
    return HasPiece(level, piece) || fromAbove
               ? Reason()
               : fmt::format(
                     "the goal {} has no food on the board, and none comes by food_MaxExist, "
                     "food_SpawnCnt, foodSpawnLine and the creators",
                     goal.kind);
}

/// Whether the pieces that a goal counts are on the board or come onto it.
bool PiecesCome(const LevelData& level, MissionKind kind) {
    using enum PanelType;
    // One source is enough, and the goal's count is not compared with it. The sources differ by
    // kind: a clam comes only from the board or the refill, while a spiral may also come from a
    // jewel tree, a surprise or a creator.
    switch (kind) {
    case Donut:
        return HasPiece(level, ItemType::Donut) || JewelsGive(level, ItemType::Donut) ||
               HasLayer(level, PanelType::S_Tree) ||
               Spawns(level, level.DonutSpawnLine, level.Donut_MinExist, level.Donut_MaxExist, level.Donut_SpawnCnt);
    case Clam:
        return HasPiece(level, ItemType::Clam) ||
               Spawns(level, level.ClamSpawnLine, level.Clam_MinExist, level.Clam_MaxExist, level.Clam_SpawnCnt);
    case Spiral:
        return HasPiece(level, ItemType::Spiral) || JewelsGive(level, ItemType::Spiral) || HasSurprises(level) ||
               HasAnyLayer(level, {Creator_Sprial, Creator_Food_Sprial, Creator_Sprial_TimeBomb}) ||
               Spawns(level, level.SpiralSpawnLine, level.Spiral_MinExist, level.Spiral_MaxExist,
                      level.Spiral_SpawnCnt);
    case TimeBomb:
        return HasPiece(level, ItemType::TimeBomb) || JewelsGive(level, ItemType::TimeBomb) || HasSurprises(level) ||
               HasAnyLayer(level,
                           {Creator_TimeBomb, Creator_Food_TimeBomb, Creator_Sprial_TimeBomb, Creator_Key_TimeBomb}) ||
               Spawns(level, level.TimeBombSpawnLine, level.TimeBomb_MinExist, level.TimeBomb_MaxExist,
                      level.TimeBomb_SpawnCnt);
    case FireTimeBomb:
        return HasPiece(level, ItemType::FireTimeBomb) || HasSurprises(level) ||
               HasLayer(level, Creator_FireTimeBomb) ||
               Spawns(level, level.FireTimeBombSpawnLine, level.FireTimeBomb_MinExist, level.FireTimeBomb_MaxExist,
                      level.FireTimeBomb_SpawnCnt);
    case MissionKind::Bear:
        return HasPiece(level, ItemType::JellyBear) || HasSurprises(level) ||
               (HasLayer(level, JellyBearStart) && level.Bear_MaxExist > 0);
    // Kinds without a case, such as Score, pass unexamined.
    default:
        return true;
    }
}

/// What a goal asks of the board, once its family counts it.
Reason CheckSource(const LevelData& level, const MissionInfo& goal) {
    const MissionKind kind = goal.kind;
    if (const auto* cleared = FindFirst(kClearedLayers, &std::pair<MissionKind, PanelType>::first, kind)) {
        if (!HasLayer(level, cleared->second)) {
            return kind == MissionKind::Jam ? "the goal Jam has no Jam on the board to spread from"
                                            : fmt::format(
                                                  "the goal {} has no {} on the board, so it would be met "
                                                  "before the first move",
                                                  kind, cleared->second);
        }
        // Jam is spread rather than cleared, so it also needs a cell that has a floor and no jam
        // yet.
        if (kind == MissionKind::Jam && std::ranges::none_of(level.panels, [](const Pannels& cell) {
                return FindFirst(cell.listinfo, &PanelData::paneltype, PanelType::Default_Full) &&
                       !FindFirst(cell.listinfo, &PanelData::paneltype, PanelType::Jam);
            })) {
            return "the goal Jam has no cell left for the jam to spread to";
        }
        return std::nullopt;
    }
    // These goal kinds share their numbers with ColorType, which the cast relies on.
    if (kind >= Red && kind <= Orange) {
        const auto color = static_cast<ColorType>(ToInt(kind));
        return Appears(level, color) || HasPieces(level, color, goal.count)
                   ? Reason()
                   : fmt::format("the goal {} counts {} pieces, and appearColor lets none appear", kind, color);
    }
    if (IsFood(kind)) {
        return CheckFood(level, goal);
    }
    // This must come before PiecesCome, which would accept bombs that arrive later, while a goal
    // of 0 looks only at those on the board at the start.
    if ((kind == TimeBomb || kind == FireTimeBomb) && goal.count == 0) {
        const ItemType piece = kind == TimeBomb ? ItemType::TimeBomb : ItemType::FireTimeBomb;
        return HasPiece(level, piece)
                   ? Reason()
                   : fmt::format("the goal {} counts the board's, and it has none, so it would be met at once", kind);
    }
    // No relic comes by refill, so a goal of 3 fails with 2 anchors on the board. A goal within
    // the number passes through the default of PiecesCome.
    if (kind == MissionKind::Relic && goal.count > RelicAnchors(level)) {
        return fmt::format("the goal Relic asks for {}, more than the {} relics on the board", goal.count,
                           RelicAnchors(level));
    }
    return PiecesCome(level, kind) ? Reason()
                                   : fmt::format(
                                         "the goal {} has nothing to count: no such piece is on the board, "
                                         "and none comes onto it",
                                         kind);
}

/// The count that the file gives, where the board does not replace it.
Reason CheckCount(const MissionInfo& goal) {
    if (FindFirst(kClearedLayers, &std::pair<MissionKind, PanelType>::first, goal.kind)) {
        return std::nullopt;
    }
    // A time bomb goal of 0 counts the bombs on the board.
    const int least = goal.kind == TimeBomb || goal.kind == FireTimeBomb ? 0 : 1;
    const int most = goal.kind == Score ? Bounds::kMostScore : Bounds::kMostToCollect;
    if (goal.count < least || goal.count > most) {
        return fmt::format("the goal {} asks for {}, not from {} to {}", goal.kind, goal.count, least, most);
    }
    return std::nullopt;
}

Reason CheckGoal(const LevelData& level, const MissionInfo& goal, Vetting vetting) {
    // FamilyOf would place an undefined number in some family, so such values are turned away
    // first.
    if (!IsDefined(goal.type) || !IsDefined(goal.kind)) {
        return fmt::format("there is no goal of type {} and kind {}", goal.type, goal.kind);
    }
    // None heads the OrderN family in the table and would otherwise pass for a kind of that type.
    if (goal.kind == None) {
        return "the goal's kind is None, which nothing counts";
    }
    const GoalFamily& family = FamilyOf(goal.kind);
    if (family.type != goal.type) {
        return fmt::format("a goal of kind {} is of type {}, not {}", goal.kind, family.type, goal.type);
    }
    if (family.flag && !(level.*family.flag)) {
        return fmt::format("the goal {} is never counted, since {} is false", goal.kind, family.flagName);
    }
    if (Reason reason = CheckCount(goal)) {
        return reason;
    }
    return vetting == Vetting::Level ? CheckSource(level, goal) : std::nullopt;
}

} // namespace

Reason CheckGoals(const LevelData& level, Vetting vetting) {
    // Relics on the board add a goal of their own only if missionInfo has none of type Relic.
    const bool addsRelicGoal =
        std::ranges::count(level.missionInfo, MissionType::Relic, &MissionInfo::type) == 0 && RelicAnchors(level) > 0;
    // The added goal takes up a place: it saves an empty missionInfo from the fault below, but
    // puts a list that already holds kMostGoals one over.
    const std::size_t goals = level.missionInfo.size() + (addsRelicGoal ? 1 : 0);
    if (goals == 0) {
        return "missionInfo is empty, and the board has no relic for a goal of its own: the level has no goal";
    }
    if (goals > Bounds::kMostGoals) {
        return fmt::format("missionInfo has {} goals{}, more than {}", goals,
                           addsRelicGoal ? " with the one that the board's relics add" : "", Bounds::kMostGoals);
    }
    for (std::size_t index = 0; index < level.missionInfo.size(); ++index) {
        if (Reason reason = CheckGoal(level, level.missionInfo[index], vetting)) {
            // The message numbers the goals from 1.
            return fmt::format("missionInfo {}: {}", index + 1, *reason);
        }
    }
    return std::nullopt;
}

} // namespace palq::level_check
