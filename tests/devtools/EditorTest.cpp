/*
 * Plays the designer in a running level editor: tools are tapped by name, cells are dragged over,
 * and the outcome is read from the last report, from the level in memory (CSD) or from the file on
 * disk. Cells are numbered row by row, nine to a row, so 31 = 3 * 9 + 4 is reported as cell (4,
 * 3). The last test carries a saved level on into a second app, which plays it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devtools/editor/DropDirectionMask.hpp"
#include "devtools/editor/EditTile.hpp"
#include "devtools/editor/EditTileSystem.hpp"
#include "devtools/editor/TileDropDown.hpp"
#include "engine/render/Screen.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/level/LevelCheck.hpp"
#include "game/core/level/LevelText.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/PanelModel.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "playtest/TestApp.hpp"
#include "playtest/sketch/Sketch.hpp"
#include "support/TempFolder.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

EditTileSystem& Editor() {
    return *EditTileSystem::Instance;
}

/// The middle of the cell on the screen.
Vec2 PointOf(int cell) {
    // Object positions count from the middle of the screen and pointer positions from its corner,
    // so half the screen's size is added.
    return Vec2(Editor().GetEBoard(cell)->Item_Img->Object().Position()) + Screen::Size() / 2.0f;
}

/// The editor, on a copy of the levels, showing a plain board as level 1.
class EditorTest : public testing::Test {
protected:
    EditorTest() {
        // The editor's instance and its first level appear some time after the app starts, and the
        // lines below need both.
        app.WaitUntil("the editor", [] { return EditTileSystem::Instance && Editor().CSD; });
        // Only the latest message is kept, so a test has to look at it before the next action that
        // reports.
        Editor().OnReport.Add({&Editor(), [this](const std::string& text, bool) { report = text; }});
        Open(ParseSketch(""));
    }

    static void Open(const LevelData& level) {
        // The level is written past the checks of the editor's Save, so a test can also open one
        // that Save would refuse.
        GameDataSystem::SaveLevel(Editor().Location(), false, "A", 1, level);
        Editor().UpdateData(Editor().Location(), "A", 1);
    }

    static LevelData Stored(int level = 1) {
        // Reads the file anew on each call, so it shows what a save has written and not what the
        // board holds.
        return GameDataSystem::LoadLevelUnchecked(Editor().Location(), "A", level).value();
    }
    static std::string TextOf(const LevelData& level) { return ReadableText(ToJsonValue(level)); }

    void Drag(const std::vector<int>& cells, PointerButton button = PointerButton::Left) {
        // The list must not be empty. Whatever tool was tapped last stays in use, which lets a
        // test call this again without Paint; the right button erases.
        app.Send(input::Press{PointOf(cells.front()), button});
        for (const int cell : cells) {
            app.Send(input::Move{PointOf(cell)});
        }
        app.Send(input::Release{button});
    }

    void Paint(std::string_view tool, const std::vector<int>& cells) {
        app.Tap(tool);
        Drag(cells);
    }

    void TurnWheel(int cell, float steps) {
        // The wheel event carries no position of its own, so the pointer has to be on the cell
        // first.
        app.Send(input::Move{PointOf(cell)});
        app.Send(input::Wheel{steps});
    }

    static std::vector<PanelType> KindsAt(const LevelData& level, int cell) {
        std::vector<PanelType> kinds;
        // The kinds keep the order of the layers, floor first, so ElementsAre checks the stacking
        // as well.
        for (const PanelData& layer : level.panels.at(cell).listinfo) {
            kinds.push_back(layer.paneltype);
        }
        return kinds;
    }

    /// As the level holds it.
    static std::string BeltAt(int cell) {
        // The belt has to be the topmost layer of the cell. "Mid Left>Bottom of 10" reads as a
        // middle piece that takes in at the left, gives out at the bottom and belongs to the belt
        // whose first cell is 10.
        const auto belt = FromJson<ConveyerBeltInfo>(Editor().CSD->panels.at(cell).listinfo.back().addData);
        return fmt::format("{} {}>{} of {}", belt.Type, belt.Dir_In, belt.Dir_Out, belt.WaropIndex);
    }

    TestApp app{{.launch = {.mode = LaunchMode::Editor}}};
    std::string report;
};

TEST_F(EditorTest, AShippedLevelThatIsOpenedAndSavedIsTheSameFileByteForByte) {
    const auto copyOf = [](int number) { return GameDataSystem::GetLevelPath(Editor().Location(), "A", number); };
    const auto shipped = [](int number) {
        return Files::Read(Paths::Assets() / fmt::format("Worlds/A/Levels/{}.txt", number));
    };
    // The copy's first level is the plain board of the fixture.
    Files::Replace(copyOf(1), shipped(1));
    for (int number = 1; number <= Editor().Game->UsableMaxLevel; ++number) {
        SCOPED_TRACE(number);
        Editor().UpdateData(Editor().Location(), "A", number);
        // A failed load leaves the former level open, so without this check the save would write
        // that one and the comparison would mislead.
        ASSERT_EQ(report, fmt::format("Loaded level {} of set A.", number));
        Editor().Save();
        ASSERT_THAT(report, StartsWith("Saved"));
        ASSERT_EQ(Files::Read(copyOf(number)), shipped(number));
    }
}

TEST_F(EditorTest, SavesWhatWasPainted) {
    Paint("Ice_Cage", {0});
    Paint("Cake_A", {3});
    Paint("Relic", {27});
    // A relic painted at 27 also reaches 28, where its layer holds 27 as its value, the cell it
    // was painted on. The cover is painted on each of the two cells.
    Paint("Relic_Hide", {27, 28});
    Paint("Warp_In", {60});
    Paint("Warp_Out", {62});
    // With Control held, a wheel step changes the number of the warp under the pointer. Both ends
    // are turned by the same step, and the exit is then expected to hold 1.
    app.Send(input::KeyDown{Key::LeftControl});
    TurnWheel(60, 1);
    TurnWheel(62, 1);
    app.Send(input::KeyUp{Key::LeftControl});
    app.Tap("Column");
    app.Tap("DefaultDropSpawn X 4");
    app.Tap("Save");
    ASSERT_THAT(report, StartsWith("Saved"));

    using enum PanelType;
    const LevelData level = Stored();
    EXPECT_THAT(KindsAt(level, 0), ElementsAre(Default_Full, Ice_Cage));
    EXPECT_EQ(level.items[0], ItemType::Normal);
    // The cake painted at cell 3 also puts a part on the cell diagonally below, 3 + 9 + 1 = 13,
    // and takes the item away there.
    EXPECT_THAT(KindsAt(level, 13), ElementsAre(Default_Full, Cake_D));
    EXPECT_EQ(level.items[13], ItemType::None);
    EXPECT_THAT(KindsAt(level, 28), ElementsAre(Default_Full, Relic, Relic_Hide));
    EXPECT_EQ(level.panels[28].listinfo[1].value, 27);
    EXPECT_EQ(level.panels[62].listinfo.back().value, 1);
    EXPECT_THAT(level.defaultSpawnLine, ElementsAre(true, true, true, true, false, true, true, true, true));
}

TEST_F(EditorTest, ADraggedBeltIsAChain) {
    Paint("ConveyerBelt", {10, 11, 20});
    EXPECT_EQ(BeltAt(10), "Start Left>Right of 10");
    // Cell 20 lies right below 11, so 11 gives out at the bottom and 20 takes in at the top. The
    // two outer ends have no neighbour in the belt, yet they still get a side.
    EXPECT_EQ(BeltAt(11), "Mid Left>Bottom of 10");
    EXPECT_EQ(BeltAt(20), "End Top>Right of 10");
}

TEST_F(EditorTest, ARingClosesOnceItsEndsFaceEachOther) {
    Paint("ConveyerBelt", {11, 20, 19, 10});
    // The entry of 11 is on its left and the exit of 10 on its right, so they already face each
    // other and the ring closes without a turn. Both ends become middle pieces, and 11 still names
    // the belt.
    EXPECT_EQ(BeltAt(11), "Mid Left>Bottom of 11");
    EXPECT_EQ(BeltAt(10), "Mid Bottom>Right of 11");

    Drag({40, 41, 50, 49});
    // Cell 49 lies below 40, so the entry of 40 has to be turned to the bottom and the exit of 49
    // to the top. After the first turn just one of them fits, and the belt stays open.
    TurnWheel(40, 1);
    EXPECT_EQ(BeltAt(40), "Start Bottom>Right of 40");
    TurnWheel(49, 1);
    EXPECT_EQ(BeltAt(40), "Mid Bottom>Right of 40");
    EXPECT_EQ(BeltAt(49), "Mid Right>Top of 40");
}

TEST_F(EditorTest, AnErasedBeltClosesNoLoop) {
    Paint("ConveyerBelt", {11, 20, 19, 10, 1});
    Drag({11, 20, 19, 10, 1}, PointerButton::Right);
    Drag({11, 12});
    // Four steps let the entry of 11 try the sides it can take, among them those towards the
    // erased cells. If anything of the old belt were still remembered, one of these turns could
    // close a loop with it.
    for (int turn = 0; turn < 4; ++turn) {
        TurnWheel(11, 1);
        EXPECT_THAT(BeltAt(11), StartsWith("Start"));
    }
    EXPECT_THAT(KindsAt(*Editor().CSD, 10), ElementsAre(PanelType::Default_Full));
}

TEST_F(EditorTest, ANewBeltCellIsNoPartOfTheBeltInTheCorner) {
    // The belt begins at cell 0 for a reason: if a new cell's first-cell number were simply left
    // at 0, the cell would count as part of this belt.
    Paint("ConveyerBelt", {0, 1});
    Drag({2});
    // The end at 1 gives out towards 2 and still must not join it. The lone cell 2 is no belt, so
    // the save is refused and names it.
    EXPECT_EQ(BeltAt(1), "End Left>Right of 0");
    app.Tap("Save");
    EXPECT_THAT(report, StartsWith("Not saved: cell (2, 0)"));
}

TEST_F(EditorTest, HalfBuiltThingsAreNotSaved) {
    const std::pair<const char*, std::vector<int>> cases[]{
        {"ConveyerBelt", {10, 11, 12}}, {"Cake_A", {10}}, {"JewelTree_A", {10}}, {"Relic", {10}}};
    const std::string before = TextOf(Stored());
    for (const auto& [tool, cells] : cases) {
        SCOPED_TRACE(tool);
        // This has to be read before Load is tapped. In the first round nothing has changed and no
        // question comes up; later rounds still hold the work whose save was refused, and the
        // question must be answered before painting.
        const bool asks = Editor().HasUnsavedChanges();
        app.Tap("Load");
        if (asks) {
            app.Tap("Drop changes");
        }
        Paint(tool, cells);
        // Cell 11 is the middle of the belt and, for the other tools, the cell to the right of the
        // painted one. Erasing there leaves something incomplete on the board.
        Drag({11}, PointerButton::Right);
        app.Tap("Save");
        EXPECT_THAT(report, StartsWith("Not saved"));
        EXPECT_THAT(report, HasSubstr("cell"));
        EXPECT_EQ(TextOf(Stored()), before);
    }
}

TEST_F(EditorTest, AnUnknownLayerIsStoredAsTheFloorThatIsShown) {
    LevelData level = ParseSketch("");
    // No PanelType has the number 999. Cell 5 holds nothing else and must get a floor in its
    // place, while cell 6 has it on top of its floor and must just lose it.
    level.panels[5].listinfo = {{.paneltype = static_cast<PanelType>(999)}};
    level.panels[6].listinfo.push_back(level.panels[5].listinfo.front());
    Open(level);
    app.Tap("Save");
    EXPECT_THAT(KindsAt(Stored(), 5), ElementsAre(PanelType::Default_Full));
    EXPECT_THAT(KindsAt(Stored(), 6), ElementsAre(PanelType::Default_Full));
}

TEST_F(EditorTest, AFailedLoadKeepsTheLevelAndItsNumber) {
    // The last three names would lead to a folder if they were simply joined to a path; "A/" even
    // means the same folder as "A". They must be refused as set names all the same.
    const std::pair<const char*, int> cases[]{{"A", 999}, {"Nowhere", 1}, {"../Worlds/A", 2}, {"A/", 2}, {"..", 2}};
    const auto level = Editor().CSD;
    for (const auto& [set, number] : cases) {
        SCOPED_TRACE(set);
        Editor().UpdateData(Editor().Location(), set, number);
        EXPECT_THAT(report, StartsWith("Cannot load"));
        EXPECT_EQ(Editor().CSD, level);
        // The save must still go to level 1 of set A, not to the number or set that was asked for
        // last.
        Editor().Save();
        EXPECT_EQ(report, "Saved level 1 of set A.");
    }
}

TEST_F(EditorTest, SaveRefusesWhatCannotBePlayedAndNamesTheFieldOrTheCell) {
    using enum PanelType;
    // Each case pairs a function that spoils one thing in a plain level with the start of the
    // complaint it must cause. The value 1e38 is still a finite float, so a test for infinity
    // alone would let it through.
    const std::pair<void (*)(LevelData&), const char*> cases[]{
        {[](LevelData& level) { level.limit_Move = 0; }, "limit_Move is 0"},
        {[](LevelData& level) { level.limit_Move = -5; }, "limit_Move is -5"},
        {[](LevelData& level) { level.limit_Move = std::numeric_limits<int>::max(); }, "limit_Move is 2147483647"},
        {[](LevelData& level) { level.appearColorProbability = {1e38f, 1, 1, 1, 1, 1}; },
         "appearColorProbability holds 1e+38"},
        {[](LevelData& level) { level.missionInfo.clear(); }, "missionInfo is empty"},
        {[](LevelData& level) { level.panels.fill({{{Default_Empty, -1}}}); }, "no cell has a floor"},
        {[](LevelData& level) { level.defaultSpawnLine = {}; }, "nothing refills the board"},
        {[](LevelData& level) {
             // The goal is set but no jam is put on the board, so it could never be met.
             level.isJamMission = true;
             level.missionInfo = {{MissionType::Jam, MissionKind::Jam, 0}};
         },
         "missionInfo 1: the goal Jam has no Jam"},
        // One belt runs along the third row and another down the third column, through the first's middle.
        {[](LevelData& level) {
             using enum ConveyerBeltDir;
             const auto belt = [&](int cell, ConveyerBeltType type, ConveyerBeltDir in, ConveyerBeltDir out,
                                   int first) {
                 level.panels.at(cell).listinfo.push_back(
                     {ConveyerBelt, -1, 0, ToJson(ConveyerBeltInfo{type, in, out, first})});
             };
             belt(19, ConveyerBeltType::Start, Left, Right, 19);
             belt(20, ConveyerBeltType::Mid, Left, Right, 19);
             belt(21, ConveyerBeltType::End, Left, Right, 19);
             // Cell 20 holds the row's belt, which takes in at the left and belongs to 19. The
             // column's belt therefore breaks off below its first cell 11 = 1 * 9 + 2, the cell
             // (2, 1) of the complaint.
             belt(11, ConveyerBeltType::Start, Top, Bottom, 11);
             belt(29, ConveyerBeltType::End, Top, Bottom, 11);
         },
         "cell (2, 1): the belt leads out to the side Bottom, where no cell of it takes the pieces"},
    };
    for (const auto& [spoil, complaint] : cases) {
        SCOPED_TRACE(complaint);
        LevelData level = ParseSketch("");
        spoil(level);
        Open(level);
        // This is taken after Open, as the file already holds the spoiled level then; the refused
        // save must leave even that untouched.
        const std::string before = TextOf(Stored());
        app.Tap("Save");
        EXPECT_THAT(report, StartsWith(fmt::format("Not saved: {}", complaint)));
        EXPECT_EQ(TextOf(Stored()), before);
    }
}

TEST_F(EditorTest, ABeltDrawnAcrossAnotherLeavesTheRestOfItWhole) {
    Paint("ConveyerBelt", {18, 19, 20, 21, 22});
    // The column takes cell 20 out of the row. What is left of it, 18 and 19, keeps its first cell
    // and gets a new end, while 21 and 22 become a belt of their own that is named after 21.
    Paint("ConveyerBelt", {11, 20, 29});
    EXPECT_EQ(BeltAt(18), "Start Left>Right of 18");
    EXPECT_EQ(BeltAt(19), "End Left>Right of 18");
    EXPECT_EQ(BeltAt(20), "Mid Top>Bottom of 11");
    EXPECT_EQ(BeltAt(21), "Start Left>Right of 21");
    EXPECT_EQ(BeltAt(22), "End Left>Right of 21");

    // A loop that is crossed opens where it was, and a piece of belt left alone is no belt.
    Paint("ConveyerBelt", {40, 41, 50, 49});
    TurnWheel(40, 1);
    TurnWheel(49, 1);
    ASSERT_EQ(BeltAt(40), "Mid Bottom>Right of 40");
    // This takes 40 out of the loop. The remaining 41, 50 and 49 become an open belt that starts
    // after the gap, and its ends keep the sides that faced 40.
    Paint("ConveyerBelt", {39, 40, 31});
    EXPECT_EQ(BeltAt(41), "Start Left>Bottom of 41");
    EXPECT_EQ(BeltAt(49), "End Right>Top of 41");
    // Taking 50 as well parts 41 from 49. Each is now a single cell, so their belt layers are
    // removed, and the save below finds no broken belt.
    Paint("ConveyerBelt", {59, 50, 51});
    EXPECT_THAT(KindsAt(*Editor().CSD, 41), ElementsAre(PanelType::Default_Full));
    EXPECT_THAT(KindsAt(*Editor().CSD, 49), ElementsAre(PanelType::Default_Full));

    app.Tap("Save");
    EXPECT_THAT(report, StartsWith("Saved"));
}

TEST_F(EditorTest, ErasedArrowsLeaveTheCellFallingFromAboveAsTheBoardShows) {
    LevelData level = ParseSketch("gravity v");
    // A drop direction names the side the pieces come from, and an arrow the way they go. So L is
    // shown by Drop_R and U by Drop_D.
    level.DropDirs.at(30) = {DROP_DIR::L};
    level.DropDirs.at(31) = {};
    Open(level);
    app.Tap("Drop");
    const DropDirectionMask& arrows = *Editor().GetEBoard(30)->Drop_DirectionMask;
    ASSERT_TRUE(arrows.Drop_R->Object().IsActive());
    Drag({30}, PointerButton::Right);
    EXPECT_TRUE(arrows.Drop_D->Object().IsActive());
    EXPECT_FALSE(arrows.Drop_R->Object().IsActive());

    // A cell that shows no arrow is saved with none, which no level may have.
    app.Tap("Save");
    EXPECT_THAT(report, StartsWith("Not saved: cell (4, 3): it has no drop direction"));
    // Erasing on a cell without an arrow also gives it the direction U, which is what makes the
    // level fit to be saved.
    Drag({31}, PointerButton::Right);
    app.Tap("Save");
    EXPECT_THAT(report, StartsWith("Saved"));
    EXPECT_EQ(Stored().DropDirs.at(30), std::vector{DROP_DIR::U});
    EXPECT_EQ(Stored().DropDirs.at(31), std::vector{DROP_DIR::U});
}

TEST_F(EditorTest, SaveKeepsWhatWasChangedInTheFileMeanwhile) {
    Paint("Ice_Cage", {0});
    LevelData changed = Stored();
    changed.limit_Move = 31;
    changed.missionInfo = {{MissionType::OrderN, MissionKind::Green, 40}};
    changed.isOrderNMission = true;
    changed.panels.at(8).listinfo.push_back({PanelType::Bread_Block, 2});
    // The file changes behind the editor's back while the cage at cell 0 is still unsaved. The two
    // sides touch different cells, so both can be kept.
    GameDataSystem::SaveLevel(Editor().Location(), false, "A", 1, changed);
    // Reload does not give up the unsaved cage, as the saved level below shows.
    app.Tap("Reload");
    app.Tap("Save");
    EXPECT_EQ(report, "Saved level 1 of set A, with the changes made to its file since it was loaded.");

    const LevelData saved = Stored();
    EXPECT_EQ(saved.limit_Move, 31);
    EXPECT_EQ(saved.missionInfo.at(0).kind, MissionKind::Green);
    EXPECT_THAT(KindsAt(saved, 0), ElementsAre(PanelType::Default_Full, PanelType::Ice_Cage));
    EXPECT_THAT(KindsAt(saved, 8), ElementsAre(PanelType::Default_Full, PanelType::Bread_Block));
    // The board shows the file's cell too, and a later save keeps it.
    EXPECT_TRUE(Editor().GetEBoard(8)->Holds(PanelType::Bread_Block));
    EXPECT_FALSE(Editor().HasUnsavedChanges());

    // A cell changed both in the file and on the board is not the editor's to choose.
    changed = Stored();
    // The file loses the block of cell 8 while the board gets a cage on the same cell. The save is
    // refused as a whole, and the file stays as it was changed here.
    changed.panels.at(8).listinfo.pop_back();
    GameDataSystem::SaveLevel(Editor().Location(), false, "A", 1, changed);
    Paint("Ice_Cage", {8});
    app.Tap("Save");
    EXPECT_THAT(report, StartsWith("Not saved: the cell (8, 0) has changed both in the file and on the board"));
    EXPECT_EQ(TextOf(Stored()), TextOf(changed));
}

TEST_F(EditorTest, UnsavedWorkIsDroppedOnlyWhenTheDesignerAgrees) {
    Paint("Ice_Cage", {0});
    app.Tap("Column");
    app.Tap("DefaultDropSpawn X 4");
    app.Tap("Load");
    app.Tap("Keep editing");
    EXPECT_TRUE(Editor().GetEBoard(0)->Holds(PanelType::Ice_Cage));
    app.Tap("Reload");
    // The editor writes the columns it shows into a copy, so looking at them does not alter its
    // own level.
    LevelData shown = *Editor().CSD;
    Editor().ExtractForEditorData(shown);
    EXPECT_FALSE(shown.defaultSpawnLine.at(4));

    app.Tap("Load");
    app.Tap("Drop changes");
    EXPECT_FALSE(Editor().GetEBoard(0)->Holds(PanelType::Ice_Cage));
    EXPECT_FALSE(Editor().HasUnsavedChanges());

    Paint("Ice_Cage", {0});
    // Closing with unsaved work asks the same question as Load does, so the app keeps running.
    // After a save the window closes at once.
    app.CloseWindow();
    EXPECT_FALSE(app.HasQuit());
    app.Tap("Keep editing");
    app.Tap("Save");
    app.CloseWindow();
    EXPECT_TRUE(app.HasQuit());
}

TEST_F(EditorTest, ThePaletteOffersEachStrengthThatALevelMayHaveAndTheGameDraws) {
    for (const PanelType kind : EnumValues<PanelType>()) {
        SCOPED_TRACE(ToString(kind));
        const std::optional<std::pair<int, int>> strengths = StrengthsOf(kind);
        if (!strengths) {
            continue;
        }
        // The range is tried with one step to spare on both sides: for strengths 1 to 3 the
        // palette is asked for 0 to 4 and may offer only 1, 2 and 3.
        for (int defence = strengths->first - 1; defence <= strengths->second + 1; ++defence) {
            const bool offered = defence >= strengths->first && defence <= strengths->second;
            EXPECT_EQ(static_cast<bool>(TileDropDown::GetPanelComp(kind, defence)), offered) << defence;
        }
        // There must be at least as many sprites as the greatest strength, or some strength that a
        // level may have could not be drawn.
        EXPECT_GE(std::ssize(PanelModel::Instance->GetPanel(kind).List_Sprite), strengths->second);
    }
}

TEST(EditorAndPreview, APaintedLevelIsPlayedAsItWasSaved) {
    constexpr int kCage = 30;
    constexpr int kClosedColumn = 4;
    // The cells lie next to each other in drawing order, 32 to the right of 31 and 41 below 32,
    // and stay clear of the cage at 30.
    const std::vector<int> belt{31, 32, 41};
    TempFolder folder;
    {
        // The block ends the editor before the preview starts, so the two apps never run together.
        // The folder is declared outside because its files must outlast the editor.
        TestApp editor{{.dataDir = folder.Path(), .launch = {.mode = LaunchMode::Editor}}};
        editor.WaitUntil("the editor", [] { return EditTileSystem::Instance && Editor().CSD; });
        editor.Tap("Ice_Cage");
        editor.Send(input::Press{PointOf(kCage), PointerButton::Left});
        editor.Send(input::Release{PointerButton::Left});
        editor.Tap("ConveyerBelt");
        editor.Send(input::Press{PointOf(belt.front()), PointerButton::Left});
        for (const int cell : belt) {
            editor.Send(input::Move{PointOf(cell)});
        }
        editor.Send(input::Release{PointerButton::Left});
        editor.Tap("Column");
        editor.Tap(fmt::format("DefaultDropSpawn X {}", kClosedColumn));
        editor.Tap("Save");
        editor.Step();
    }

    // The preview takes its data from the folder the editor wrote to, not from the shipped levels.
    TestApp preview{{.launch = {.mode = LaunchMode::Preview, .dataRoot = folder.Path() / "assets"}}};
    preview.WaitUntil("the match", [] { return MatchModel::Instance && MatchModel::Instance->LevelData; });
    const MatchModel& match = *MatchModel::Instance;
    const auto cell = [&](int index) -> const Board& {
        const Board& board = *match.ListBoard.at(index);
        // The match must keep its boards in the editor's numbering, or the checks below would look
        // at other cells.
        EXPECT_EQ(board.Index(), index);
        return board;
    };
    EXPECT_TRUE(cell(kCage).HasPanel(PanelType::Ice_Cage));
    for (const int index : belt) {
        EXPECT_TRUE(cell(index).m_IsConveyerBeltBoard) << index;
    }
    EXPECT_FALSE(match.LevelData->defaultSpawnLine.at(kClosedColumn));
    // The neighbouring column must still be open, which rules out a line that was shifted by one
    // or closed as a whole.
    EXPECT_TRUE(match.LevelData->defaultSpawnLine.at(kClosedColumn + 1));
}

} // namespace
} // namespace palq
