/*
 * Opens levels from short text sketches and checks the state they begin in: moves and colours
 * after repeated fails, colour odds, camera size and centring, and the cells where refilling
 * starts. A sketch is parsed and handed to the driver, and the checks then read the match model
 * directly, with no move played. The fail count comes from the save, so it has to be stored before
 * the level is opened.
 */
#include "engine/render/Camera.hpp"
#include "game/flow/GameModel.hpp"
#include "scenes/match/MatchScene.hpp"
#include "support/MatchTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LevelSetUpTest : public MatchTest {
protected:
    // Leaves HelpsAfterFails switched on in the driver, so later opens in the same test get the
    // help too until it is cleared.
    void OpenAfterFails(int fails, std::string_view sketch) {
        app.WaitUntilLoaded();
        GameModel::Instance->GameData.SSD_Save(MatchDriver::kSketchLevel, {.ExtremeFailureCount = fails});
        driver.HelpsAfterFails = true;
        Open(sketch);
    }

    /// As digits, in their order.
    static std::string Colors() {
        std::string digits;
        for (const ColorType color : Match().AppearColor) {
            digits += fmt::to_string(ToInt(color));
        }
        return digits;
    }

    static std::vector<int> RowsInColumn(const MatchModel::Boards& boards, int x) {
        std::vector<int> rows;
        for (const Ref<Board>& board : boards) {
            if (board->X == x) {
                rows.push_back(board->Y);
            }
        }
        return rows;
    }
};

TEST_F(LevelSetUpTest, RepeatedFailsBringMoreMovesAndFewerColours) {
    struct Case {
        int fails;
        const char* sketch;
        int moves;
        const char* colors;
        int chance;
    };
    // Help comes in stages: at 3 fails 20 moves become 24, at 7 the last colour goes, at 8 a 25th
    // move is added. A goal colour is moved off the last place, the one that is dropped: with
    // Purple (5) as a goal, 9 fails give 12354. Four colours stay however many fails there are,
    // and the Hunter level gets no moves.
    const std::array<Case, 11> cases{{
        {2, "", 20, "123456", 0},
        {3, "", 24, "123456", 0},
        {4, "", 24, "123456", 7},
        {5, "goals Orange 9", 24, "123465", 5},
        {7, "", 24, "12345", 0},
        {8, "", 25, "12345", 7},
        {9, "goals Purple 9", 25, "12354", 5},
        {9, "colors 5", 25, "1234", 0},
        {12, "", 25, "1234", 0},
        {10, "colors 4", 25, "1234", 0},
        {6, "goals Hunter 2", 20, "123456", 3},
    }};
    for (const Case& level : cases) {
        SCOPED_TRACE(fmt::format("{} fails, {}", level.fails, level.sketch));
        OpenAfterFails(level.fails, level.sketch);
        EXPECT_EQ(Moves(), level.moves);
        EXPECT_EQ(Colors(), level.colors);
        EXPECT_EQ(Match().DangerModeColorProb, level.chance);
    }

    // The rows above left fails in the save, so the chance of 0 comes from the switch and not from
    // an empty record.
    driver.HelpsAfterFails = false;
    Open("");
    EXPECT_EQ(Match().DangerModeColorProb, 0);
}

TEST_F(LevelSetUpTest, ColoursWithoutOddsGetEvenOnesAndANewColourTakesItsShare) {
    LevelData level = ParseSketch("colors red, yellow, blue, purple");
    level.appearColorProbability.clear();
    driver.Open(level);
    // Four colours share 1 evenly. 0.25 has an exact float value, so plain equality will do, while
    // the 0.2 below needs a tolerance.
    EXPECT_EQ(Match().AppearColorProbability.at(ColorType::BLUE), 0.25f);

    Match().AddAppearColor();
    // The new colour is 3, the lowest one missing, and it goes to the end of the list, which is
    // not sorted.
    EXPECT_EQ(Colors(), "12453");
    for (const auto& [color, weight] : Match().AppearColorProbability) {
        EXPECT_FLOAT_EQ(weight, 0.2f);
    }
}

TEST_F(LevelSetUpTest, TheUsedPartOfTheBoardIsCentredAndFillsTheWidthUpToALimit) {
    const auto openWithHoles = [this](int columns) {
        LevelData level = ParseSketch("");
        for (int index = 0; index < kCellCount; ++index) {
            // Empties the given number of columns on the left and always rows 7 and 8.
            if (index % kBoardSize < columns || index / kBoardSize >= 7) {
                level.panels.at(index).listinfo = {{.paneltype = PanelType::Default_Empty, .defence = -1}};
            }
        }
        driver.Open(level);
        return Camera::Main()->OrthographicSize;
    };
    const float nineWide = openWithHoles(0);
    const float fiveWide = openWithHoles(4);
    const float sevenWide = openWithHoles(2);
    EXPECT_FLOAT_EQ(sevenWide, nineWide * 7 / 9);
    // Five columns get the same size as seven, so the zoom stops at seven.
    EXPECT_FLOAT_EQ(fiveWide, sevenWide);

    // These checks read the board opened last, the one seven wide, so the order of the three opens
    // matters. Its used cells span columns 2 to 8 and rows 0 to 6, which puts the centre at 5,3.
    EXPECT_EQ(Match().EmptyXCount, 2);
    EXPECT_EQ(Match().BottomEmptyCount, 2);
    EXPECT_NEAR(At({5, 3}).GetBoardPos().x, 0, 1e-4);
    EXPECT_NEAR(At({5, 3}).GetBoardPos().y, Match().FieldOffset, 1e-4);
}

TEST_F(LevelSetUpTest, RefillPassesStartWhereTheFlowEnds) {
    Open("board at 2,5\n F\n warp 4,8 6,4\n gravity at 8,3\n v>");
    EXPECT_THAT(RowsInColumn(Match().ListDropStart, 0), ElementsAre(8));
    // A start is the last cell a piece can flow to. F at row 5 cuts column 2 in two, so it has one
    // at row 4 and one at row 8.
    EXPECT_THAT(RowsInColumn(Match().ListDropStart, 2), UnorderedElementsAre(4, 8));
    // The bottom of column 4 warps on to 6,4, so nothing comes to rest there, and column 6 ends
    // once above the warp's exit and once at its own bottom.
    EXPECT_THAT(RowsInColumn(Match().ListDropStart, 4), testing::IsEmpty());
    EXPECT_THAT(RowsInColumn(Match().ListDropStart, 6), UnorderedElementsAre(3, 8));
    EXPECT_THAT(RowsInColumn(Match().ListDropStart, 8), UnorderedElementsAre(2, 3, 4, 8));
    EXPECT_EQ(Match().ListDropHead.size(), 9U);
    EXPECT_THAT(RowsInColumn(Match().ListDropHead, 2), ElementsAre(0));

    Open("gravity at 3,8\n v!");
    EXPECT_THAT(Match().ListDropStart, ElementsAre(Ref(At({3, 8}))));
}

TEST_F(LevelSetUpTest, AFlowThatLoopsIsTracedToAnEnd) {
    // The warp leads from the bottom of column 4 to its own top. It is dropped, and the bottom
    // becomes an ordinary start again.
    Open("warp 4,8 4,0");
    EXPECT_FALSE(At({4, 8}).m_IsWarpInBoard);
    EXPECT_THAT(RowsInColumn(Match().ListDropStart, 4), ElementsAre(8));

    for (const char* sketch : {"warp 0,8 1,0\n warp 1,8 0,0", "warp 0,8 4,4\n gravity at 4,4\n ^ >\n < v"}) {
        SCOPED_TRACE(sketch);
        Open(sketch);
        // Getting this far is the point: tracing a flow that never ended would hang the opening.
        EXPECT_TRUE(MatchDriver::IsResting());
    }
}

} // namespace
} // namespace palq
