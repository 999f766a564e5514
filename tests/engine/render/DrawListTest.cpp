/*
 * Feeds quads, triangles and nine slices to a DrawList and checks the screen triangles, draw calls
 * and runs that come out. Most tests set the current pen first, since its clip, masks, matrices
 * and tint apply to what is added afterwards, and then read the list back. Geometry is mostly
 * judged by its total area, so a test need not know how a shape was cut into triangles.
 */
#include "engine/render/DrawList.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using DrawListTest = EngineTest;

// Takes each three vertices as a triangle and sums half the absolute cross product of two sides,
// so winding does not matter. Triangles that overlap count twice, which lets an area check catch
// doubled geometry as well as gaps.
float CoveredArea(const DrawList& list) {
    const auto vertices = list.Vertices();
    float area = 0;
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
        const Vec2 a = vertices[first + 1].position - vertices[first].position;
        const Vec2 b = vertices[first + 2].position - vertices[first].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

Rect Square(float x, float y, float side = 10) {
    return {{x, y}, {x + side, y + side}};
}

TEST_F(DrawListTest, SpritesOfOneAtlasAreOneDrawCallWhateverTheirBlendOrClip) {
    const std::array sprites{Sprite("piece-red"), Sprite("piece-blue")};
    DrawList list;
    for (int index = 0; index < 500; ++index) {
        list.CurrentPen().blend = index % 3 == 0 ? Blend::Additive : Blend::Normal;
        // The clip ends at index + 5 while the quad starts at index, so a strip 5 wide stays
        // visible and no quad is dropped: quad 7 shows from 7 to 12.
        list.CurrentPen().clip = Square(0, 0, static_cast<float>(index + 5));
        list.AddQuad(sprites.at(index % 2), Square(static_cast<float>(index), 0));
    }
    EXPECT_EQ(list.DrawCalls(), 1);
    EXPECT_EQ(list.Runs().size(), 500);
}

TEST_F(DrawListTest, JoinsAnEarlierBatchOnlyWhenNothingBetweenOverlaps) {
    const Sprite sprite("piece-red");
    DrawList list;
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        list.AddQuad(sprite, Square(x, 0));
        // The plain quad covers only its own column, so the sprite of the next round can still
        // join the first batch, and the six quads need two calls.
        list.AddQuad(Sprite(), Square(x, 0));
    }
    EXPECT_EQ(list.DrawCalls(), 2);

    // This reaches from 5 to 15 and overlaps the plain quad at 0 to 10. Joining the earlier batch
    // would put it under that quad, so it needs a third call.
    list.AddQuad(sprite, Square(5, 5));
    EXPECT_EQ(list.DrawCalls(), 3);
}

TEST_F(DrawListTest, ClipsAndMasksCutGeometry) {
    // Within the quad of side 10 the masks cover 36 + 36 - 4 = 68, their shared part counted once,
    // which leaves 32 behind them. With the clip from x = 5, they cover 6 + 30 - 2 = 34 of 50,
    // leaving 16.
    const std::array overlapping{Square(0, 0, 6), Square(4, 4, 10)};
    const struct {
        DrawList::Pen pen;
        float area;
    } cases[] = {
        {{.clip = Square(5, 2)}, 40},
        {{.clip = Square(10, 0)}, 0},
        {{.masking = Masking::InsideMasks, .masks = overlapping}, 68},
        {{.masking = Masking::BehindMasks, .masks = overlapping}, 32},
        {{.masking = Masking::InsideMasks}, 0},
        {{.masking = Masking::None, .masks = overlapping}, 100},
        {{.clip = Square(5, 0), .masks = overlapping}, 50},
        {{.clip = Square(5, 0), .masking = Masking::BehindMasks, .masks = overlapping}, 16},
    };
    for (const auto& [pen, area] : cases) {
        SCOPED_TRACE(area);
        DrawList list;
        list.CurrentPen() = pen;
        list.AddQuad(Sprite("piece-red"), Square(0, 0));
        EXPECT_NEAR(CoveredArea(list), area, 1e-3);
        for (const DrawList::ScreenVertex& vertex : list.Vertices()) {
            // The quad spans 0 to 10 and its uv 0 to 1, so a cut corner must have its uv
            // interpolated to match its new position.
            EXPECT_NEAR(glm::distance(vertex.uv * 10.0f, vertex.position), 0, 1e-3);
        }
    }
}

TEST_F(DrawListTest, NestedClipsThatMissEachOtherShowNothing) {
    DrawList list;
    list.ClipTo(Square(0, 0));
    // The overlap of the two clips has its minimum at 20 and its maximum at 10; such an inverted
    // rectangle must count as empty.
    list.ClipTo(Square(20, 20));
    list.AddQuad(Sprite(), Square(-50, -50, 100));
    EXPECT_EQ(list.DrawCalls(), 0);
}

TEST_F(DrawListTest, ARepeatedSpriteNeverReadsItsNeighboursInTheAtlas) {
    DrawList list;
    // The uv repeats every 10 units, so the triangle crosses several repeats and must be cut at
    // them, keeping its area of 40 * 30 / 2 = 600.
    const std::array<Vertex, 3> triangle{{{{0, 0, 0}, {-1.5f, 0}}, {{40, 0, 0}, {2.5f, 0}}, {{0, 30, 0}, {-1.5f, 3}}}};
    list.AddTriangles(Sprite("piece-red"), triangle);

    EXPECT_NEAR(CoveredArea(list), 600, 1e-2);
    for (const DrawList::ScreenVertex& vertex : list.Vertices()) {
        EXPECT_TRUE(Square(-1e-4f, -1e-4f, 1.0002f).Contains(vertex.uv));
    }
    EXPECT_THROW(list.AddTriangles(Sprite(), triangle, std::array{0, 1, 3}), std::out_of_range);
}

TEST_F(DrawListTest, AnIndexedMeshLandsAndIsColouredAsTheSameQuad) {
    DrawList::Pen pen;
    // The negative y scale mirrors the shape and so reverses its winding.
    pen.localToWorld = glm::scale(glm::translate(Mat4(1), {3, 4, 0}), {2, -1.5f, 1});
    pen.worldToScreen = glm::translate(glm::scale(Mat4(1), {1.25f, 1.25f, 1}), {7, 9, 0});
    pen.tint = Color(1, 0.5f, 0.25f, 0.8f);
    const Rect part{{0.1f, 0.2f}, {0.7f, 0.9f}};
    // The last corner repeats the first one's colour after two others.
    std::array<Vertex, 4> corners = DrawList::CornersOf(Square(1, 2, 30), Color(0.2f, 0.4f, 0.6f, 1), part);
    corners[1].color = Color(1, 1, 1, 0.5f);
    corners[2].color = Color(0.9f, 0.1f, 0, 0.3f);

    DrawList quad;
    quad.CurrentPen() = pen;
    quad.AddQuad(Sprite("piece-red"), corners);
    DrawList mesh;
    mesh.CurrentPen() = pen;
    mesh.AddTriangles(Sprite("piece-red"), corners, std::array{0, 1, 2, 0, 2, 3});

    ASSERT_EQ(mesh.Vertices().size(), quad.Vertices().size());
    for (std::size_t index = 0; index < quad.Vertices().size(); ++index) {
        EXPECT_NEAR(glm::distance(mesh.Vertices()[index].position, quad.Vertices()[index].position), 0, 1e-4);
        EXPECT_EQ(mesh.Vertices()[index].uv, quad.Vertices()[index].uv);
        EXPECT_EQ(mesh.Vertices()[index].color, quad.Vertices()[index].color);
    }
}

TEST_F(DrawListTest, ColoursAreRoundedToTheNearestByte) {
    constexpr int kSteps = 4096;
    DrawList list;
    // Runs slightly past 0 and 1 at both ends to cover clamping too.
    for (int step = -8; step <= kSteps + 8; ++step) {
        const float part = static_cast<float>(step) / kSteps;
        list.Clear();
        list.AddQuad(Sprite(), Square(0, 0), Color(part, part, part, 1));
        const auto expected = static_cast<std::uint8_t>(std::lrint(Clamp01(part) * 1.0f * 255));
        ASSERT_EQ(list.Vertices().front().color[0], expected) << part;
    }
}

TEST_F(DrawListTest, ANineSliceKeepsItsEdgesUntilThereIsNoRoomForThem) {
    const Sprite panel("popup-panel");
    DrawList roomy;
    roomy.AddSliced(panel, Square(0, 0, 1000));
    // The third vertex is the inner corner of the first slice, where the left and bottom edges
    // end.
    EXPECT_EQ(roomy.Vertices()[2].position, Vec2(panel.Edges().left, panel.Edges().bottom));
    EXPECT_NEAR(CoveredArea(roomy), 1e6, 1);

    DrawList tight;
    tight.AddSliced(panel, Square(0, 0, 10));
    EXPECT_NEAR(CoveredArea(tight), 100, 1e-2);
}

} // namespace
} // namespace palq
