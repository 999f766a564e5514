/*
 * Checks curves through handles, ready-made shapes, movement along a path and text bent along a
 * curve, against values that can be worked out by hand. The plain tests need no engine; the path
 * test lets engine time pass, and the text tests rebuild the label's mesh before they read its
 * corners.
 */
#include "support/EngineTest.hpp"
#include "toolkit/curves/ProcCurve.hpp"
#include "toolkit/curves/SceneCurve.hpp"
#include "toolkit/text/EasyTextDeformer.hpp"

namespace palq::toolkit {
namespace {

using testing::ElementsAre;

// Compares x and y only; z plays no part.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f;
}

TEST(CRCurve, GoesThroughItsHandlesComesRoundAndKeepsThree) {
    CRCurve curve({{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}});
    // Three handles are the fewest that the curve keeps, so this removal changes nothing.
    curve.RemovePoint(0);
    EXPECT_THAT(curve.GetPositions(3), ElementsAre(IsAt(-1, 0), IsAt(0, -1), IsAt(1, 0)));
    // A negative distance counts back from the end: minus half the length is the middle, where the
    // second handle lies by symmetry.
    EXPECT_THAT(curve.GetPosition(-curve.Length() / 2), IsAt(0, -1));
    // Puts a handle halfway between handles 0 and 1. Handle 3 is then the last, with none after it
    // to go halfway towards.
    curve.AddPoint(0);
    EXPECT_THAT(curve.GetHandlePosition(1), IsAt(-0.5f, -0.5f));
    EXPECT_THROW(curve.AddPoint(3), std::out_of_range);
}

TEST(CatmullRommCurve, GoesOnStraightBeyondItsEndsAndHasParallels) {
    const std::vector<Vec3> handles{{0, 0, 0}, {10, 0, 0}};
    const CatmullRommCurve curve(handles, 0.05f);
    EXPECT_EQ(curve.Samples().size(), 23U);
    Vec3 direction{};
    for (const float distance : {-2.0f, 13.0f}) {
        EXPECT_THAT(curve.GetPositionEL(distance, direction), IsAt(distance, 0));
        // The direction is not of unit length but as long as the first or last step of 0.05 along
        // the curve: 0.25 + 0.0375 - 0.00125 = 0.28625.
        EXPECT_THAT(direction, IsAt(0.28625f, 0));
    }
    EXPECT_THAT(CatmullRommCurve(curve, true, 1).GetPositionsEL(3), ElementsAre(IsAt(0, 1), IsAt(5, 1), IsAt(10, 1)));
}

TEST(ProcCurve, MakesItsShapes) {
    EXPECT_THAT(ProcCurve::ArcCurve2D({0, 0}, {2, 0}, 2, 1),
                ElementsAre(IsAt(0, 0), IsAt(0.5f, -0.75f), IsAt(1, -1), IsAt(1.5f, -0.75f), IsAt(2, 0)));
    EXPECT_THAT(ProcCurve::SimpleCurve2D({}, {3, 0, 0}, 4, 1),
                ElementsAre(IsAt(0, 0), IsAt(1, 1), IsAt(2, 1), IsAt(3, 0)));
    EXPECT_THAT(ProcCurve::CirclePointsAroundZ({0, -1, 0}, {}, 360, 4),
                ElementsAre(IsAt(0, -1), IsAt(1, 0), IsAt(0, 1), IsAt(-1, 0)));
    // The points touch at x = 3 * 3 / 5 = 1.8, and y is the root of 9 - 3.24, which is 2.4.
    EXPECT_THAT(ProcCurve::GetTangenteToCircleFromOuterPoint({}, 3, {5, 0}),
                ElementsAre(IsAt(1.8f, 2.4f), IsAt(1.8f, -2.4f)));
}

using Paths = EngineTest;

TEST_F(Paths, AMoveChangesSpeedEvenlyAndEndsAtTheEndOnTime) {
    struct Case {
        float startSpeed;
        float endSpeed;
        float halfwayInTime;
    };
    auto& path = Spawn<SceneCurve>(
        [](SceneCurve& made) { made.curve = CRCurve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}); });
    SceneObject& moved = SceneObject::Create("Moved");
    // Four units at a mean speed of 2 take 2 s. From 0 to 4 the speed gains 2 each second, so the
    // first second covers 1; from 4 to 0 it covers 3.
    for (const auto& [startSpeed, endSpeed, halfwayInTime] : {Case{2, 2, 2}, Case{0, 4, 1}, Case{4, 0, 3}}) {
        SCOPED_TRACE(startSpeed);
        bool ended = false;
        path.MoveAlongPath(moved, path.Object(), startSpeed, endSpeed, 0, Unowned{[&] { ended = true; }});
        Wait(1);
        EXPECT_NEAR(moved.Position().x, halfwayInTime, 0.1f);
        Wait(0.9f);
        EXPECT_FALSE(ended);
        Wait(0.2f);
        EXPECT_TRUE(ended);
        EXPECT_THAT(moved.Position(), IsAt(4, 0));
    }
}

class TextDeformer : public EngineTest {
protected:
    /// The lower left corner of each character that is drawn.
    std::vector<Vec3> Corners() {
        deformer.OnChangeSpline();
        std::vector<Vec3> corners;
        const std::vector<TextVertex>& vertices = label.Mesh().vertices;
        for (std::size_t index = 4; index < vertices.size(); index += TextMesh::kVerticesPerCharacter) {
            corners.push_back(vertices[index].position);
        }
        return corners;
    }

    ui::Label& label = SceneObject::Create("Label").Add<ui::Label>("HH HHH");
    EasyTextDeformer& deformer = label.Object().Add<EasyTextDeformer>();
};

TEST_F(TextDeformer, SpacesAboutTheMiddleAndBendsNothingWithOneHandle) {
    deformer.handlesPositions = {{0, 0, 0}};
    deformer.curveCreated = true;
    const std::vector<Vec3> plain = Corners();
    deformer.SetSpacing(2);
    const std::vector<Vec3> spaced = Corners();
    ASSERT_EQ(spaced.size(), 5U);
    for (int index = 0; index < 5; ++index) {
        // Five characters are drawn, as the space has no corners, and they shift by -4, -2, 0, 2
        // and 4.
        EXPECT_THAT(spaced[index] - plain[index], IsAt(2 * index - 4, 0));
    }
}

TEST_F(TextDeformer, LaysTheMiddleOfTheTextOnTheMiddleOfTheCurve) {
    const std::vector<Vec3> plain = Corners();
    deformer.handlesPositions = {{0, -200, 0}, {0, 0, 0}, {0, 200, 0}};
    const std::vector<Vec3> upright = Corners();
    for (std::size_t index = 0; index < plain.size(); ++index) {
        EXPECT_NEAR(upright[index].x, 0, 0.01f);
        // The curve runs straight up through the origin, so a character's old x becomes its y.
        EXPECT_NEAR(upright[index].y, plain[index].x, 1.5f);
    }
}

} // namespace
} // namespace palq::toolkit
