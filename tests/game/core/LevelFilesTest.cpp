/*
 * Tests how levels are read, written, compacted and vetted. Many cases start from one sound level,
 * BusyLevel, built afresh for each use, and spoil something in it to get the complaint that
 * belongs to that change. The file tests save to a temporary folder and load back through
 * GameDataSystem, while the check tests call FindLevelFault on a level in memory. A change to
 * BusyLevel can shift the cells, counts and texts that these expectations name.
 */
#include <limits>

#include "engine/core/Strings.hpp"
#include "game/core/level/ConveyerBeltInfo.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/level/LevelCheck.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"

namespace palq {
namespace {

using enum PanelType;
using testing::HasSubstr;

// Gives the live list of a cell's layers, so pushing to it changes the level. Cells are stored row
// by row: (5, 8) is 5 + 9 * 8 = 77. Keep x below 9, as (9, 0) would mean the first cell of the
// next row.
std::vector<PanelData>& Layers(LevelData& level, int x, int y) {
    return level.panels.at(x + (kBoardSize * y)).listinfo;
}

// Makes one cell of a belt. The belt's own data travels as JSON text inside the layer, and
// firstCell ties a start to its end: both carry the index of the start's cell, such as 0 + 9 * 6 =
// 54 for a belt from (0, 6).
PanelData Belt(ConveyerBeltType type, int firstCell, ConveyerBeltDir in = ConveyerBeltDir::Left,
               ConveyerBeltDir out = ConveyerBeltDir::Right) {
    return {ConveyerBelt, -1, 0, ToJson(ConveyerBeltInfo{type, in, out, firstCell})};
}

/// A sound level with one of each layer that spans cells.
LevelData BusyLevel() {
    // The description holds quotes, a tab and the words true and false, so a compaction that
    // changed text inside strings for good would be noticed.
    LevelData level{.Id = "1a", .Description = "true \"Normal\"\tor \"value\", false", .isUseGravity = true};
    level.CreateGravity();
    level.panels.fill({{{Default_Full, -1}}});
    level.colors.fill(ColorType::Rnd);
    level.defaultSpawnLine = LevelData::kOpenSpawnLine;
    level.appearColor = {true, true, true};
    level.ClamSpawnLineY.at(3) = false;
    level.scoreStar1 = 1000;
    level.scoreStar2 = 2000;
    level.scoreStar3 = 3000;
    level.limit_Move = 20;
    level.missionInfo = {{MissionType::Relic, MissionKind::Relic, 1}};
    // Each shape is two cells by two, filled along its upper row first: part 2 lands in its left
    // column, lower row. The sums rely on the enumerators of parts A to D following one another.
    for (int part = 0; part < 4; ++part) {
        Layers(level, part % 2, part / 2).push_back({static_cast<PanelType>(ToInt(Cake_A) + part), 3});
        Layers(level, 7 + (part % 2), part / 2).push_back({static_cast<PanelType>(ToInt(JewelTree_A) + part), 1});
        Layers(level, 3 + (part % 2), 3 + (part / 2)).push_back({Relic, ToInt(SteleType::Stele_2X2), 30});
    }
    Layers(level, 0, 6).push_back(Belt(ConveyerBeltType::Start, 54));
    Layers(level, 1, 6).push_back(Belt(ConveyerBeltType::End, 54));
    Layers(level, 5, 8).push_back({Warp_In, -1, kMaxWarpValue});
    Layers(level, 8, 8) = {{Default_Empty, -1}};
    return level;
}

// Offers a location in a temporary folder and one in the game's resources. The folder is declared
// first because files takes its path from it, and members are initialised in the order of
// declaration.
class LevelFilesTest : public EngineTest {
protected:
    TempFolder folder;
    ApplicationDataLocation files{.RelativePath = std::filesystem::relative(folder.Path())};
    ApplicationDataLocation packaged{.Type = FileSystemType::Resources};
};

// An empty list does not shrink its field: appearColorProbability still has kColorCount entries.
// The JewelTreeItem list mixes a name with numbers, and the name, in just that spelling, reads as
// 102.
TEST(LevelData, WhatAFileLeavesOutKeepsItsDefault) {
    const auto level =
        FromJson<LevelData>(R"({"appearColorProbability": [], "JewelTreeItem": ["Misson_Food3", -1, 5, 6]})");
    EXPECT_EQ(ToInt(level.JewelTreeItem[0]), 102);
    EXPECT_EQ(level.appearColorProbability.size(), kColorCount);
    EXPECT_EQ(level.KeySpawnLineY, LevelData::kOpenSpawnLine);
    EXPECT_EQ(level.TimeBomb_FirstCount, 15);
}

// The directions set beforehand, a pair in each cell and none in cell 40, must be replaced and not
// added to when isUseGravity is left at its default.
TEST(LevelData, WithoutItsOwnGravityEveryCellDropsFromAboveAlone) {
    using enum DROP_DIR;
    LevelData level;
    level.DropDirs.assign(kCellCount, {L, R});
    level.DropDirs.at(40) = {};
    level.CreateGravity();
    for (int cell = 0; cell < kCellCount; ++cell) {
        ASSERT_EQ(level.DropDirs.at(cell), std::vector{U}) << cell;
    }
}

// Each weight is 1, so a total is simply the number of entries it counts: 23 in all, of which 10
// are bare pieces.
TEST(LevelData, MysteryTotalsTellBarePiecesFromLayers) {
    MysteryData data;
    data.List_Prob.at(9).assign(23, 1);
    data.InitTotal();
    EXPECT_EQ(data.total.at(9), 23);
    EXPECT_EQ(data.totalonlyItem.at(9), 10);
}

// Two weights of the largest int would already overflow a plain sum, so the totals have to stop at
// that value. A negative weight is raised to 0 in the list itself, and so takes nothing from a
// total.
TEST(LevelData, OutcomeWeightsOfAnySizeAddUpWithinAnInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    MysteryData mystery;
    mystery.List_Prob.at(9).assign(23, kLargest);
    mystery.List_Prob.at(9).at(0) = -5;
    mystery.InitTotal();
    EXPECT_EQ(mystery.List_Prob.at(9).at(0), 0);
    EXPECT_EQ(mystery.total.at(9), kLargest);
    EXPECT_EQ(mystery.totalonlyItem.at(9), kLargest);

    S_TreeData tree;
    tree.List_Prob.at(0).assign(tree.List_Prob.at(0).size(), kLargest);
    tree.InitTotal();
    EXPECT_EQ(tree.total.at(0), kLargest);
}

// Expanding must undo compacting for each layout of a level, and for a text of nothing but tabs.
// It must also leave alone a text that was never compacted, since a level's file may be of either
// kind.
TEST(LevelText, TheExpansionGivesBackTheExactText) {
    const Json level = ToJsonValue(BusyLevel());
    for (const std::string& text : {IndentedText(level), ReadableText(level), level.Dump(), std::string(20, '\t')}) {
        EXPECT_EQ(GameDataSystem::UnObfuscate(GameDataSystem::Obfuscate(text)), text);
        EXPECT_EQ(GameDataSystem::UnObfuscate(text), text);
    }

    // No member's name is left, and only the layers that no snippet stands for spell out their defence.
    const std::string compact = GameDataSystem::Obfuscate(IndentedText(level));
    for (const auto& [name, member] : level.AsObject()) {
        EXPECT_THAT(compact, testing::Not(HasSubstr('"' + name + '"')));
    }
    // The two belt layers and the warp have the defence -1, which makes three hyphens. The floors
    // and the hole have -1 too, but none of theirs may be left.
    EXPECT_EQ(std::ranges::count(compact, '-'), 3);
}

// The line that opens panels is entry 0, so the board's nine rows are entries 1 to 9 and the
// closing bracket is entry 10. Row 6, where the belts lie, is entry 7.
TEST(LevelText, HasARowOfTheBoardToALine) {
    const std::vector<std::string> lines = Split(ReadableText(ToJsonValue(BusyLevel())), '\n');
    const auto panels = std::ranges::find(lines, "\t\"panels\": [");
    ASSERT_NE(panels, lines.end());
    EXPECT_THAT(panels[7], HasSubstr("ConveyerBelt"));
    EXPECT_EQ(panels[10], "\t],");
}

TEST_F(LevelFilesTest, CompactedAndPlainFilesLoadAlike) {
    for (const bool compact : {false, true}) {
        GameDataSystem::SaveLevel(files, compact, "B", 7, BusyLevel());
        EXPECT_TRUE(Files::Read(folder.Path() / "Worlds/B/Levels/7.txt").starts_with(kByteOrderMark));
        const auto loaded = GameDataSystem::LoadLevel(files, "B", 7);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(ToJson(*loaded), ToJson(BusyLevel()));
    }
    // A file that came without the mark is saved without it, so that saving what it holds changes no byte.
    const std::filesystem::path file = folder.Path() / "Worlds/B/Levels/7.txt";
    Files::Replace(file, WithoutByteOrderMark(Files::Read(file)));
    GameDataSystem::SaveLevel(files, true, "B", 7, BusyLevel());
    EXPECT_FALSE(Files::Read(file).starts_with(kByteOrderMark));
    // The compact file is the compacted form of the indented text, byte for byte, with nothing
    // before or after it.
    EXPECT_EQ(GameDataSystem::Obfuscate(IndentedText(ToJsonValue(BusyLevel()))), Files::Read(file));
    GameDataSystem::DeleteLevel(files, "B", 7);
    EXPECT_FALSE(GameDataSystem::ExistLevel(files, "B", 7));
}

// Saving does not vet, so a faulty level can be put on disk. Loading does, and answers with no
// level and one error that gives the reason.
TEST_F(LevelFilesTest, TheGameRefusesAFaultyLevelForItsReason) {
    const std::pair<void (*)(LevelData&), const char*> cases[]{
        {[](LevelData& level) { level.limit_Move = -5; }, "limit_Move is -5"},
        {[](LevelData& level) { level.appearColorProbability.at(0) = 1e38f; }, "appearColorProbability holds 1e+38"},
        {[](LevelData& level) { level.defaultSpawnLine = {}; }, "nothing refills the board"},
    };
    for (const auto& [spoil, reason] : cases) {
        SCOPED_TRACE(reason);
        LevelData level = BusyLevel();
        spoil(level);
        GameDataSystem::SaveLevel(files, false, "B", 1, level);
        EXPECT_FALSE(GameDataSystem::LoadLevel(files, "B", 1));
        EXPECT_EQ(TakeErrors(fmt::format("Level 1 of data set B cannot be played: {}", reason)), 1);
    }
}

// A level absent from the resources gives an empty answer, but one absent from a plain folder
// throws, and an absent S_TreeData.txt gives an empty answer with an error. Code that loads levels
// from a folder has to be ready for both the exception and the empty answer.
TEST_F(LevelFilesTest, EachKindOfFailureHasItsOwnAnswer) {
    EXPECT_FALSE(GameDataSystem::LoadLevel(packaged, "B", 1));
    EXPECT_THROW(GameDataSystem::LoadLevel(files, "B", 1), std::filesystem::filesystem_error);
    EXPECT_FALSE(GameDataSystem::LoadSTreeData(files, "B"));
    EXPECT_EQ(TakeErrors("S_TreeData.txt"), 1);

    Files::Replace(GameDataSystem::GetLevelPath(files, "B", 1), R"({"items": ["Normal"]})");
    EXPECT_FALSE(GameDataSystem::LoadLevel(files, "B", 1));
    EXPECT_EQ(TakeErrors("1.txt, Message:items: expected 81 entries, not 1"), 1);

    // A default level is well formed but cannot be played, as its limit_Move is 0. That tells the
    // two loaders apart: the unchecked one returns it, the other refuses it.
    GameDataSystem::SaveLevel(files, false, "B", 1, {});
    EXPECT_TRUE(GameDataSystem::LoadLevelUnchecked(files, "B", 1));
    EXPECT_FALSE(GameDataSystem::LoadLevel(files, "B", 1));
    EXPECT_EQ(TakeErrors("limit_Move is 0"), 1);
}

using Spoil = void (*)(LevelData&);

// Spoils a fresh BusyLevel for each case, so no change leaks into the next. One fault is reported
// for a level, and its text need only start with the complaint. A level found sound falls back to
// a default LevelFault, so that the case fails on the comparison.
void ExpectFaults(const std::vector<std::pair<Spoil, const char*>>& cases, Vetting vetting = Vetting::Level) {
    for (const auto& [spoil, complaint] : cases) {
        SCOPED_TRACE(complaint);
        LevelData level = BusyLevel();
        spoil(level);
        EXPECT_THAT(FindLevelFault(level, vetting).value_or(LevelFault()).ToString(), testing::StartsWith(complaint));
    }
}

// Takes the relics off the board as well as the goals off the list, because relics on the board
// add a goal by themselves: with them left, an empty missionInfo would be no fault.
void ClearRelics(LevelData& level) {
    for (Pannels& cell : level.panels) {
        std::erase_if(cell.listinfo, [](const PanelData& layer) { return layer.paneltype == Relic; });
    }
    level.missionInfo.clear();
}

// Cells are named as (column, row), so index 11 is (2, 1). A shape's fault is reported at its
// first part: without the cake layer at (1, 1) the complaint names (0, 0). If the first part is
// itself missing, the next is named, as (8, 0) is when the tree lacks (7, 0).
TEST(LevelCheck, NamesTheCellAndTheReason) {
    ExpectFaults({
        {[](LevelData& level) { level.appearColor.at(1) = false; }, "appearColor and appearColorProbability let 2"},
        {[](LevelData& level) { level.appearColorProbability = {1, 0, 1, 1, 0, 0}; }, "appearColor and"},
        {[](LevelData& level) { level.appearColorProbability = {1, 1}; }, "appearColorProbability has 2 entries"},
        {[](LevelData& level) { level.DropDirs.clear(); }, "DropDirs has 0 entries"},
        {[](LevelData& level) { level.focus = {81}; }, "the focus names cell 81"},
        {[](LevelData& level) { level.DropDirs.at(11) = {DROP_DIR::List}; }, "cell (2, 1): it has no drop direction"},
        {[](LevelData& level) { level.DropDirs.at(11).push_back(DROP_DIR{7}); }, "cell (2, 1): there is no such drop"},
        {[](LevelData& level) { level.DropDirs.at(11).push_back(DROP_DIR::U); }, "cell (2, 1): it has the drop "},
        {[](LevelData& level) { level.JewelTreeItem.at(2) = ItemType{77}; }, "there is no such piece or colour"},
        {[](LevelData& level) { level.items.at(12) = ItemType::Dummy; },
         "cell (3, 1): there is no piece of kind Dummy"},
        {[](LevelData& level) { level.colors.at(12) = ColorType::None; }, "cell (3, 1): its Normal has no colour"},
        {[](LevelData& level) { Layers(level, 1, 1).pop_back(); }, "cell (0, 0): the cake lacks its part Cake_D"},
        {[](LevelData& level) { Layers(level, 7, 0).pop_back(); },
         "cell (8, 0): the jewel tree lacks its part JewelTree_A"},
        {[](LevelData& level) { Layers(level, 8, 4).push_back({Cake_A, 3}); }, "cell (8, 4): the cake lacks"},
        {[](LevelData& level) { Layers(level, 4, 4).pop_back(); }, "cell (3, 3): the relic lacks its cell (4, 4)"},
        {[](LevelData& level) { Layers(level, 3, 3).back().defence = 6; }, "cell (3, 3): there is no relic shape 6"},
        {[](LevelData& level) { Layers(level, 5, 3).push_back({Relic, 3, 30}); }, "cell (5, 3): the relic's anchor"},
        {[](LevelData& level) { Layers(level, 1, 6).pop_back(); }, "cell (0, 6): the belt that starts here has no end"},
        {[](LevelData& level) { Layers(level, 0, 6).pop_back(); }, "cell (1, 6): no belt leads in"},
        {[](LevelData& level) { Layers(level, 0, 6).back().addData = ""; }, "cell (0, 6): the belt's data"},
        {[](LevelData& level) { ++Layers(level, 5, 8).back().value; }, "cell (5, 8): the warp's value is 7"},
    });
}

// Several cases sit just past a bound, such as 82 where Key_MaxExist ends at 81, so a bound raised
// by one is noticed. The star scores must rise strictly: 1000 for both the first and the second is
// refused.
TEST(LevelCheck, EveryNumberKeepsToWhatAPlayableLevelNeeds) {
    ExpectFaults({
        {[](LevelData& level) { level.limit_Move = 0; }, "limit_Move is 0, not from 1 to 99"},
        {[](LevelData& level) { level.limit_Move = -5; }, "limit_Move is -5"},
        {[](LevelData& level) { level.limit_Move = std::numeric_limits<int>::max(); }, "limit_Move is 2147483647"},
        {[](LevelData& level) { level.appearColorProbability = {1e38f, 1, 1, 0, 0, 0}; },
         "appearColorProbability holds 1e+38, not from 0 to 100"},
        {[](LevelData& level) { level.appearColorProbability = {-1, 1, 1, 0, 0, 0}; },
         "appearColorProbability holds -1"},
        // Two colours all but alone cascade as two colours do, without end.
        {[](LevelData& level) { level.appearColorProbability = {100, 100, 1, 0, 0, 0}; },
         "appearColorProbability favours"},
        {[](LevelData& level) { level.scoreStar1 = 0; }, "scoreStar1 is 0"},
        {[](LevelData& level) { level.scoreStar2 = level.scoreStar1; }, "scoreStar2 is 1000, not above scoreStar1"},
        {[](LevelData& level) { level.scoreStar3 = LevelBounds::kMostScore + 1; }, "scoreStar3 is 10000001"},
        {[](LevelData& level) { level.TimeBomb_FirstCount = 0; }, "TimeBomb_FirstCount is 0, not from 1 to 99"},
        {[](LevelData& level) { level.IceCreamCreator_Interval = 0; }, "IceCreamCreator_Interval is 0"},
        {[](LevelData& level) { level.Donut_Interval = 1000; }, "Donut_Interval is 1000, not from 0 to 99"},
        {[](LevelData& level) { level.Key_MaxExist = 82; }, "Key_MaxExist is 82, not from 0 to 81"},
        {[](LevelData& level) { level.food_SpawnCnt = -1; }, "food_SpawnCnt is -1"},
        {[](LevelData& level) { level.Clam_SpawnCondition = TileSpawnCondition{5}; }, "there is no spawn condition 5"},
        {[](LevelData& level) { Layers(level, 2, 2).push_back({Bread_Block, 6}); },
         "cell (2, 2): the Bread_Block has the defence 6, not from 1 to 5"},
        {[](LevelData& level) { Layers(level, 2, 2).push_back({Wafer_floor, 0}); }, "cell (2, 2): the Wafer_floor has"},
        {[](LevelData& level) { Layers(level, 2, 2).push_back({Ring, 8}); }, "cell (2, 2): the Ring has the defence 8"},
        {[](LevelData& level) { Layers(level, 2, 2).push_back({Default_Full, -1}); }, "cell (2, 2): it has two"},
    });
}

// BusyLevel already lists its relic goal, so a goal pushed here is number 2, as the complaints
// count from 1. Four Score goals in its place make 5 with the relics' own.
TEST(LevelCheck, EachGoalIsCountedAndCanBeMetOnItsBoard) {
    ExpectFaults({
        {ClearRelics, "missionInfo is empty"},
        {[](LevelData& level) { level.missionInfo.assign(4, {MissionType::Score, MissionKind::Score, 100}); },
         "missionInfo has 5 goals with the one that the board's relics add, more than 4"},
        {[](LevelData& level) { level.missionInfo = {{MissionType::OrderN, MissionKind::None, 3}}; },
         "missionInfo 1: the goal's kind is None"},
        {[](LevelData& level) { level.missionInfo.push_back({MissionType::Wafer, MissionKind::Red, 3}); },
         "missionInfo 2: a goal of kind Red is of type OrderN, not Wafer"},
        {[](LevelData& level) { level.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 3}); },
         "missionInfo 2: the goal Red is never counted, since isOrderNMission is false"},
        {[](LevelData& level) {
             // Without this flag the complaint would be that Red is never counted, as in the case
             // before, and not that it asks for 0.
             level.isOrderNMission = true;
             level.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 0});
         },
         "missionInfo 2: the goal Red asks for 0, not from 1 to 999"},
        {[](LevelData& level) {
             level.isOrderNMission = true;
             level.missionInfo.push_back({MissionType::OrderN, MissionKind::Orange, 3});
         },
         "missionInfo 2: the goal Orange counts ORANGE pieces, and appearColor lets none appear"},
        {[](LevelData& level) { level.missionInfo.at(0).count = 2; },
         "missionInfo 1: the goal Relic asks for 2, more than the 1 relics"},
        {[](LevelData& level) {
             level.isJamMission = true;
             level.missionInfo.push_back({MissionType::Jam, MissionKind::Jam, 0});
         },
         "missionInfo 2: the goal Jam has no Jam on the board"},
        {[](LevelData& level) {
             level.isOrderNMission = true;
             level.missionInfo.push_back({MissionType::OrderN, MissionKind::Bread, 10});
         },
         "missionInfo 2: the goal Bread has no Bread_Block on the board"},
        {[](LevelData& level) {
             level.isFoodMission = true;
             level.missionInfo.push_back({MissionType::Food, MissionKind::Hamburger, 2});
         },
         "missionInfo 2: the goal Hamburger has no FoodArrive"},
        {[](LevelData& level) {
             level.isFoodMission = true;
             level.missionInfo.push_back({MissionType::Food, MissionKind::Hamburger, 2});
             // With a place for food to arrive, the check gets past the complaint of the case
             // before and comes to the missing food.
             Layers(level, 4, 8).push_back({FoodArrive, -1});
         },
         "missionInfo 2: the goal Hamburger has no food on the board, and none comes"},
        {[](LevelData& level) {
             level.isOrderNMission = true;
             level.missionInfo.push_back({MissionType::OrderN, MissionKind::Donut, 5});
         },
         "missionInfo 2: the goal Donut has nothing to count"},
        {[](LevelData& level) {
             level.isOrderSMission = true;
             level.missionInfo.push_back({MissionType::OrderS, MissionKind::TimeBomb, 0});
         },
         "missionInfo 2: the goal TimeBomb counts the board's"},
    });
}

TEST(LevelCheck, TheBoardHasRoomToMatchAndARefillAndItsBeltsHandOnTheirOwnPieces) {
    ExpectFaults({
        {[](LevelData& level) { level.panels.fill({{{Default_Empty, -1}}}); }, "no cell has a floor"},
        {[](LevelData& level) {
             // A chequerboard: (0, 0) is a hole, (1, 0) a floor and so on. The 40 floors are many,
             // but no two share a side, so no match fits.
             for (int cell = 0; cell < kCellCount; ++cell) {
                 const bool isHole = (cell % kBoardSize + cell / kBoardSize) % 2 == 0;
                 level.panels.at(cell).listinfo = {{isHole ? Default_Empty : Default_Full, -1}};
             }
         },
         "no three cells in a line, nor four in a square"},
        {[](LevelData& level) { level.defaultSpawnLine = {}; }, "nothing refills the board"},
        {[](LevelData& level) { level.defaultSpawnLineY.at(0) = false; }, "nothing refills the board"},
        // A second belt that runs down through the first's end: its cell under the crossing has no cell of its own to
        // take pieces from.
        {[](LevelData& level) {
             using enum ConveyerBeltDir;
             // Index 46 is the start's cell, 1 + 9 * 5. The belt would run through (1, 6), where
             // belt 54 already ends.
             Layers(level, 1, 5).push_back(Belt(ConveyerBeltType::Start, 46, Top, Bottom));
             Layers(level, 1, 7).push_back(Belt(ConveyerBeltType::End, 46, Top, Bottom));
         },
         "cell (1, 5): the belt leads out to the side Bottom, where no cell of it takes the pieces"},
        {[](LevelData& level) {
             using enum ConveyerBeltDir;
             Layers(level, 1, 7).push_back(Belt(ConveyerBeltType::End, 54, Top, Bottom));
         },
         "cell (0, 6): two belts have the index 54"},
    });

    // A board that shows a rule may run dry; a level with relics needs no goal of its own.
    for (const Spoil spoil : std::initializer_list<Spoil>{
             [](LevelData& level) { level.defaultSpawnLine = {}; },
             [](LevelData& level) { level.missionInfo.clear(); },
         }) {
        // Vetting::Board is the milder check: the same empty defaultSpawnLine is a fault in the
        // cases above, which are vetted as levels.
        LevelData level = BusyLevel();
        spoil(level);
        EXPECT_FALSE(FindLevelFault(level, Vetting::Board));
    }
    // A level that does not use its own gravity needs no DropDirs. With isUseGravity true, as
    // BusyLevel has it, the same clear() is a fault.
    LevelData plain = BusyLevel();
    plain.isUseGravity = false;
    plain.DropDirs.clear();
    EXPECT_FALSE(FindLevelFault(plain));
}

} // namespace
} // namespace palq
