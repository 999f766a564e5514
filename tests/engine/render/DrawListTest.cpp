#include "engine/render/DrawList.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using DrawListTest = EngineTest;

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
        list.AddQuad(Sprite(), Square(x, 0));
    }
    EXPECT_EQ(list.DrawCalls(), 2);

    list.AddQuad(sprite, Square(5, 5));
    EXPECT_EQ(list.DrawCalls(), 3);
}

TEST_F(DrawListTest, ClipsAndMasksCutGeometry) {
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
            EXPECT_NEAR(glm::distance(vertex.uv * 10.0f, vertex.position), 0, 1e-3);
        }
    }
}

TEST_F(DrawListTest, NestedClipsThatMissEachOtherShowNothing) {
    DrawList list;
    list.ClipTo(Square(0, 0));
    list.ClipTo(Square(20, 20));
    list.AddQuad(Sprite(), Square(-50, -50, 100));
    EXPECT_EQ(list.DrawCalls(), 0);
}

TEST_F(DrawListTest, ARepeatedSpriteNeverReadsItsNeighboursInTheAtlas) {
    DrawList list;
    const std::array<Vertex, 3> triangle{{{{0, 0, 0}, {-1.5f, 0}}, {{40, 0, 0}, {2.5f, 0}}, {{0, 30, 0}, {-1.5f, 3}}}};
    list.AddTriangles(Sprite("piece-red"), triangle);

    EXPECT_NEAR(CoveredArea(list), 600, 1e-2);
    for (const DrawList::ScreenVertex& vertex : list.Vertices()) {
        EXPECT_TRUE(Square(-1e-4f, -1e-4f, 1.0002f).Contains(vertex.uv));
    }
    EXPECT_THROW(list.AddTriangles(Sprite(), triangle, std::array{0, 1, 3}), std::out_of_range);
}

TEST_F(DrawListTest, ANineSliceKeepsItsEdgesUntilThereIsNoRoomForThem) {
    const Sprite panel("popup-panel");
    DrawList roomy;
    roomy.AddSliced(panel, Square(0, 0, 1000));
    EXPECT_EQ(roomy.Vertices()[2].position, Vec2(panel.Edges().left, panel.Edges().bottom));
    EXPECT_NEAR(CoveredArea(roomy), 1e6, 1);

    DrawList tight;
    tight.AddSliced(panel, Square(0, 0, 10));
    EXPECT_NEAR(CoveredArea(tight), 100, 1e-2);
}

} // namespace
} // namespace palq
