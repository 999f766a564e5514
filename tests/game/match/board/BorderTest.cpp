/*
 * Checks the mesh that Border builds around a set of cells. The shapes are drawn as text, CellsOf
 * turns them into points, and CountBands works out from the size of the mesh how many closed
 * outlines it has. The last test puts the component in a scene and follows its visibility
 * variable.
 */
#include <gtest/gtest.h>

#include "engine/scene/Template.hpp"
#include "game/match/board/Border.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

std::vector<Point> CellsOf(const std::vector<std::string>& rows) {
    // The column becomes x and the row y. Rows may differ in length, and no rows give no cells.
    std::vector<Point> cells;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            if (rows[y][x] == '#') {
                cells.emplace_back(x, y);
            }
        }
    }
    return cells;
}

/// A closed band of n points has 2n vertices and 2n - 2 triangles.
int CountBands(const Mesh& mesh) {
    // Each band adds 2n - (2n - 2) = 2 to the difference between vertices and triangles, so half
    // of it is the number of bands. One band of 13 points has 26 vertices and 24 triangles, which
    // gives 1.
    return static_cast<int>(mesh.vertices.size() - mesh.triangles.size() / 3) / 2;
}

TEST(Border, OutlinesEachRegionAndEachEnclosedHole) {
    struct Case {
        std::vector<std::string> rows;
        int bands;
    };
    // Cells that touch only at a corner share one outline, but holes that do so are outlined
    // separately: two such holes and the outer edge make 3. A filled cell inside a hole adds a
    // band as well.
    for (const auto& [rows, bands] : std::vector<Case>{
             {{}, 0},
             {{"...##", "...##"}, 1},
             {{"#.#"}, 2},
             {{"#.", ".#"}, 1},
             {{"#.#", "#.#", "###"}, 1},
             {{"###", "#.#", "###"}, 2},
             {{"####", "#.##", "##.#", "####"}, 3},
             {{"#####", "#...#", "#.#.#", "#...#", "#####"}, 3},
             {{"........#", "......#.#", "....#.#.#", "..#.#.###", "#.#.###..", "#.###....", "###......"}, 1},
         }) {
        SCOPED_TRACE(testing::PrintToString(rows));
        EXPECT_EQ(CountBands(Border::CreateBorderMesh(CellsOf(rows), 1, 0.1f, 0.2f, 1)), bands);
    }
}

TEST(Border, TheBandIsCentredOnTheEdgeAndTilesAWholeNumberOfTimes) {
    const Mesh mesh = Border::CreateBorderMesh({{2, 1}}, 1, 0.1f, 0.2f, 3);

    ASSERT_EQ(mesh.vertices.size(), 26U);
    // One cell has a perimeter of 4, and with 3 tiles to each unit the texture coordinate ends at
    // 12.
    EXPECT_FLOAT_EQ(mesh.vertices.back().uv.x, 4 * 3);
    const auto [left, right] = std::ranges::minmax(mesh.vertices, {}, [](const Vertex& v) { return v.position.x; });
    // The cell at x = 2 spans 1.5 to 2.5, and the band reaches 0.1 beyond either edge.
    EXPECT_NEAR(left.position.x, 1.4f, 1e-4f);
    EXPECT_NEAR(right.position.x, 2.6f, 1e-4f);
}

using BorderInScene = EngineTest;

TEST_F(BorderInScene, FollowsItsVisibilityAndComesBackAsItWas) {
    const auto visibility = MakeVariable<BoolVariable>("Visible", true);
    SceneObject& object = Template("Border", [&](SceneObject& made) {
                              made.Add<MeshRenderer>();
                              made.Add<Border>().Visibility = visibility;
                          }).Instantiate();
    object.Get<Border>()->SetBorderMesh(CellsOf({"#.#"}));

    visibility->SetValue(false);
    EXPECT_FALSE(object.IsActive());
    visibility->SetValue(true);
    EXPECT_TRUE(object.IsActive());
    // The mesh was set once, before the object was hidden, so finding both bands again shows that
    // it outlived the deactivation.
    EXPECT_EQ(CountBands(object.Get<MeshRenderer>()->Mesh), 2);
}

} // namespace
} // namespace palq
