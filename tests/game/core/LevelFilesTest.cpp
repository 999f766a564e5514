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

std::vector<PanelData>& Layers(LevelData& level, int x, int y) {
    return level.panels.at(x + (kBoardSize * y)).listinfo;
}

PanelData Belt(ConveyerBeltType type, int firstCell) {
    return {ConveyerBelt, -1, 0,
            ToJson(ConveyerBeltInfo{type, ConveyerBeltDir::Left, ConveyerBeltDir::Right, firstCell})};
}

/// A sound level with one of each layer that spans cells.
LevelData BusyLevel() {
    LevelData level{.Id = "1a", .Description = "true \"Normal\"\tor \"value\", false", .isUseGravity = true};
    level.CreateGravity();
    level.panels.fill({{{Default_Full, -1}}});
    level.appearColor = {true, true};
    level.ClamSpawnLineY.at(3) = false;
    level.missionInfo = {{MissionType::Relic, MissionKind::Relic, 1}};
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

class LevelFilesTest : public EngineTest {
protected:
    TempFolder folder;
    ApplicationDataLocation files{.RelativePath = std::filesystem::relative(folder.Path())};
    ApplicationDataLocation packaged{.Type = FileSystemType::Resources};
};

TEST(LevelData, WhatAFileLeavesOutKeepsItsDefault) {
    const auto level =
        FromJson<LevelData>(R"({"appearColorProbability": [], "JewelTreeItem": ["Misson_Food3", -1, 5, 6]})");
    EXPECT_EQ(ToInt(level.JewelTreeItem[0]), 102);
    EXPECT_EQ(level.appearColorProbability.size(), kColorCount);
    EXPECT_EQ(level.KeySpawnLineY, LevelData::kOpenSpawnLine);
    EXPECT_EQ(level.TimeBomb_FirstCount, 15);
}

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

TEST(LevelData, MysteryTotalsTellBarePiecesFromLayers) {
    MysteryData data;
    data.List_Prob.at(9).assign(23, 1);
    data.InitTotal();
    EXPECT_EQ(data.total.at(9), 23);
    EXPECT_EQ(data.totalonlyItem.at(9), 10);
}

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
    EXPECT_EQ(std::ranges::count(compact, '-'), 3);
}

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
    GameDataSystem::DeleteLevel(files, "B", 7);
    EXPECT_FALSE(GameDataSystem::ExistLevel(files, "B", 7));
}

TEST_F(LevelFilesTest, EachKindOfFailureHasItsOwnAnswer) {
    EXPECT_FALSE(GameDataSystem::LoadLevel(packaged, "B", 1));
    EXPECT_THROW(GameDataSystem::LoadLevel(files, "B", 1), std::filesystem::filesystem_error);
    EXPECT_FALSE(GameDataSystem::LoadSTreeData(files, "B"));
    EXPECT_EQ(TakeErrors("S_TreeData.txt"), 1);

    Files::Replace(GameDataSystem::GetLevelPath(files, "B", 1), R"({"items": ["Normal"]})");
    EXPECT_FALSE(GameDataSystem::LoadLevel(files, "B", 1));
    EXPECT_EQ(TakeErrors("1.txt, Message:items: expected 81 entries, not 1"), 1);

    GameDataSystem::SaveLevel(files, false, "B", 1, {});
    EXPECT_TRUE(GameDataSystem::LoadLevelUnchecked(files, "B", 1));
    EXPECT_FALSE(GameDataSystem::LoadLevel(files, "B", 1));
    EXPECT_EQ(TakeErrors("fewer than two colours"), 1);
}

TEST(LevelCheck, NamesTheCellAndTheReason) {
    const std::pair<void (*)(LevelData&), const char*> cases[] = {
        {[](LevelData& level) { level.appearColor.at(1) = false; }, "fewer than two colours"},
        {[](LevelData& level) { level.appearColorProbability = {1, 0, 1, 1, 1, 1}; }, "fewer than two colours"},
        {[](LevelData& level) { level.appearColorProbability = {1, 1}; }, "appearColorProbability has 2 entries"},
        {[](LevelData& level) { level.DropDirs.clear(); }, "DropDirs has 0 entries"},
        {[](LevelData& level) { level.focus = {81}; }, "the focus names cell 81"},
        {[](LevelData& level) { level.DropDirs.at(11) = {DROP_DIR::List}; }, "cell (2, 1): it has no drop direction"},
        {[](LevelData& level) { level.DropDirs.at(11).push_back(DROP_DIR{7}); }, "cell (2, 1): there is no such drop"},
        {[](LevelData& level) { level.JewelTreeItem.at(2) = ItemType{77}; }, "there is no such piece or colour"},
        {[](LevelData& level) { Layers(level, 1, 1).pop_back(); }, "cell (0, 0): the cake lacks its part Cake_D"},
        {[](LevelData& level) { Layers(level, 7, 0).pop_back(); },
         "cell (8, 0): the jewel tree lacks its part JewelTree_A"},
        {[](LevelData& level) { Layers(level, 8, 4).push_back({Cake_A}); }, "cell (8, 4): the cake lacks"},
        {[](LevelData& level) { Layers(level, 4, 4).pop_back(); }, "cell (3, 3): the relic lacks its cell (4, 4)"},
        {[](LevelData& level) { Layers(level, 3, 3).back().defence = 6; }, "cell (3, 3): there is no relic shape 6"},
        {[](LevelData& level) { Layers(level, 5, 3).push_back({Relic, 3, 30}); }, "cell (5, 3): the relic's anchor"},
        {[](LevelData& level) { Layers(level, 1, 6).pop_back(); }, "cell (0, 6): the belt that starts here has no end"},
        {[](LevelData& level) { Layers(level, 0, 6).pop_back(); }, "cell (1, 6): no belt leads in"},
        {[](LevelData& level) { Layers(level, 0, 6).back().addData = ""; }, "cell (0, 6): the belt's data"},
        {[](LevelData& level) { ++Layers(level, 5, 8).back().value; }, "cell (5, 8): the warp's value is 7"},
    };
    for (const auto& [spoil, complaint] : cases) {
        LevelData level = BusyLevel();
        spoil(level);
        EXPECT_THAT(FindLevelFault(level).value_or(LevelFault()).ToString(), testing::StartsWith(complaint));
    }

    LevelData plain = BusyLevel();
    plain.isUseGravity = false;
    plain.DropDirs.clear();
    EXPECT_FALSE(FindLevelFault(plain));
}

} // namespace
} // namespace palq
