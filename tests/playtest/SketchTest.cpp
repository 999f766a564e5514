/*
 * Checks the text format for levels: what its glyphs and statements turn into, how mistakes are
 * reported, and which levels the vetting refuses. ParseSketch turns text into LevelData and throws
 * SketchError with the place of a mistake. Values that parse but cannot be played are caught
 * later, when a script line or LoadSketch vets the level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Strings.hpp"
#include "engine/storage/Files.hpp"
#include "game/core/level/ConveyerBeltInfo.hpp"
#include "playtest/Script.hpp"
#include "playtest/match/MatchDriver.hpp"
#include "playtest/sketch/Sketch.hpp"
#include "support/TempFolder.hpp"

namespace palq {
namespace {

using testing::ElementsAre;

// Describes one cell's layers in their stored order. Cells are stored row by row, so 5,1 is index
// 5 + 1 * 9 = 14. A belt keeps its directions as JSON in addData, other layers print type, defence
// and value, and Default_Full is left out, so a plain cell gives an empty string.
std::string Layers(const LevelData& level, int x, int y) {
    std::vector<std::string> layers;
    for (const PanelData& layer : level.panels.at(x + y * kBoardSize).listinfo) {
        if (layer.paneltype == PanelType::ConveyerBelt) {
            const auto belt = FromJson<ConveyerBeltInfo>(layer.addData);
            layers.push_back(fmt::format("{} {}>{}", belt.Type, belt.Dir_In, belt.Dir_Out));
        } else if (layer.paneltype != PanelType::Default_Full) {
            layers.push_back(fmt::format("{} {} {}", layer.paneltype, layer.defence, layer.value));
        }
    }
    return Join(layers, ", ");
}

TEST(Sketch, GlyphsAddUpAndLayersStackInTheEditorsOrder) {
    const LevelData level = ParseSketch(R"(
        board
        r*I2W  #  Cg  @  _  K  K  R   R    // the legend may come later
        .      .  .   .  .  K  K  RH2 R
        C = Cracker
        K = Cake
        R = Relic 1x2
        H = Relic_Hide)");

    // The sketch writes the ice before the wafer, but the floor is stored first.
    EXPECT_EQ(Layers(level, 0, 0), "Wafer_floor 1 0, Ice_Cage 2 0");
    EXPECT_EQ(Layers(level, 1, 0), "Default_Empty -1 0");
    EXPECT_EQ(Layers(level, 2, 0), "Cracker 3 0");
    // The four K cells are one cake, and its lower left cell gets a part type of its own.
    EXPECT_EQ(Layers(level, 5, 1), "Cake_C 3 0");
    // The four R cells are two upright relics. The value is the index of the relic's top cell: 7
    // here, and 8 for its neighbour.
    EXPECT_EQ(Layers(level, 7, 1), "Relic 2 7, Relic_Hide 2 0");
    // This cell says just R, yet it is hidden with a defence of 1; the H2 beside it raises that to
    // 2.
    EXPECT_EQ(Layers(level, 8, 1), "Relic 2 8, Relic_Hide 1 0");
    using enum ItemType;
    EXPECT_THAT(std::span(level.items).first(5), ElementsAre(Bomb, None, None, Rainbow, None));
    EXPECT_EQ(level.colors[0], ColorType::RED);
    EXPECT_EQ(level.colors[3], ColorType::None);
    // The last cell of the board, which the sketch does not mention, gets a random colour.
    EXPECT_EQ(level.colors[80], ColorType::Rnd);
}

TEST(Sketch, StatementsFillInTheRules) {
    const LevelData level = ParseSketch(R"(
        colors red 2, blue, green
        goals Hamburger 2, Wafer, Line_Line 1
        spawn Food columns 0-1 8 max 2 every 4
        spawn Spiral always
        set Mystery_SettingType Mystery_Hard
        gravity at 1,0
        ^ v>!
        belt 0,2 2,2 2,3
        belt 5,5 6,5 6,6 5,6 5,5
        warp 0,8 4,0)");

    // A colour without a number weighs 1, and one that is not named weighs 0.
    EXPECT_THAT(level.appearColorProbability, ElementsAre(2, 0, 1, 1, 0, 0));
    EXPECT_EQ(level.missionType, MissionType::Food);
    // missionType names a single kind, while the flags keep a record of each goal's kind.
    EXPECT_TRUE(level.isFoodMission && level.isWaferMission && level.isOrderSMission && !level.isOrderNMission);
    EXPECT_THAT(level.foodSpawnLine, ElementsAre(1, 1, 0, 0, 0, 0, 0, 0, 1));
    // The 1 is the batch, which the statement leaves out.
    EXPECT_THAT((std::array{level.food_MaxExist, level.food_Interval, level.food_SpawnCnt}), ElementsAre(2, 4, 1));
    EXPECT_EQ(level.Spiral_SpawnCondition, TileSpawnCondition::Always);
    EXPECT_EQ(level.Mystery_SettingType, MysterySettingType::Mystery_Hard);
    // Stored directions are the reverse of the arrows: ^ gives D, v gives U and > gives L. The !
    // adds List.
    EXPECT_THAT(level.DropDirs.at(1), ElementsAre(DROP_DIR::D));
    EXPECT_THAT(level.DropDirs.at(2), ElementsAre(DROP_DIR::U, DROP_DIR::L, DROP_DIR::List));
    // The belt lists its corners and the cells between are filled in. A start has no cell before
    // it, so it is entered from the side opposite its exit; the end is left in the same way.
    EXPECT_EQ(Layers(level, 0, 2), "Start Left>Right");
    EXPECT_EQ(Layers(level, 2, 2), "Mid Left>Bottom");
    EXPECT_EQ(Layers(level, 2, 3), "End Top>Bottom");
    // This belt returns to its first cell, so it has no start or end: 5,5 is entered from 5,6
    // below it.
    EXPECT_EQ(Layers(level, 5, 5), "Mid Bottom>Right");
    EXPECT_EQ(Layers(level, 4, 0), "Warp_Out -1 0");
}

TEST(Sketch, AMistakeIsRefusedWithItsPlace) {
    const std::array<std::pair<const char*, const char*>, 10> mistakes{{
        {"moves 3\n move 4", "line 2: expected a statement"},
        {"board\n r r\n r", "line 3: this row has 1 cells"},
        {"board at 8,0\n r r", "runs off the board"},
        {"board\n rZ", "\"Z\" in \"rZ\" is not in the legend"},
        {"board\n . BF", "the cell 1,0 cannot hold both"},
        {"K = Cake\n board\n K K\n K .", "the cell 1,1 is missing"},
        {"goals Red", "expected a number"},
        {"spawn Bear batch 2", "a level has no \"Bear_SpawnCnt\""},
        {"belt 0,0 1,1", "along a row or a column"},
        {"colors 1", "colours"},
    }};
    for (const auto& [sketch, message] : mistakes) {
        EXPECT_THAT([&] { ParseSketch(sketch); }, testing::ThrowsMessage<SketchError>(testing::HasSubstr(message)));
    }
}

TEST(Sketch, ScriptLinesRefuseABadSketchForTheVettingsReason) {
    // Declared first, so that the folder outlives the app and the script that read from it.
    const TempFolder folder;
    TestApp app(MatchDriver::MatchesOnly());
    Script script(app);
    script.SourceDir = folder.Path();
    // These all parse; it is their values that are refused. 2147483647 is the largest 32-bit int,
    // so the check must not overflow on it.
    const std::pair<const char*, const char*> cases[]{
        {"moves 0", "limit_Move is 0, not from 1 to 99"},
        {"moves -5", "limit_Move is -5"},
        {"moves 2147483647", "limit_Move is 2147483647"},
        {"colors red 1e38, blue, green", "appearColorProbability holds 1e+38"},
        {"set TimeBomb_FirstCount 0", "TimeBomb_FirstCount is 0"},
    };
    Files::Replace(folder.Path() / "good.sketch", "moves 5");
    // A good sketch has to pass first, which shows that the refusals below come from the sketches
    // and not from the script line or the folder.
    script.RunLine("level good.sketch");
    for (const auto& [sketch, reason] : cases) {
        SCOPED_TRACE(sketch);
        Files::Replace(folder.Path() / "bad.sketch", sketch);
        for (const char* line : {"level bad.sketch", "board bad.sketch"}) {
            // Matched as std::exception by its text, so the test does not depend on which type the
            // script throws.
            EXPECT_THAT([&] { script.RunLine(line); }, testing::Throws<std::exception>(testing::Property(
                                                           &std::exception::what, testing::HasSubstr(reason))));
        }
    }

    // A board that runs dry may show a rule, but it is no level to print for the game.
    Files::Replace(folder.Path() / "dry.sketch", "spawn Normal none");
    // Must not throw: a script line accepts the level that the stricter Vetting::Level refuses
    // next.
    script.RunLine("level dry.sketch");
    EXPECT_THAT([&] { LoadSketch(folder.Path() / "dry.sketch", Vetting::Level); },
                testing::ThrowsMessage<SketchError>(testing::HasSubstr("nothing refills the board")));
}

} // namespace
} // namespace palq
