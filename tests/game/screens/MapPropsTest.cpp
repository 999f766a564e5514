/*
 * Checks the movement of followers along a motion path and the layout helpers that fit rows and
 * widgets to the available width. The setup function passed to Spawn fills in a component's
 * fields, and the tests then let time pass or change the children and compare positions and sizes
 * with worked values.
 */
#include "engine/render/Screen.hpp"
#include "game/screens/layout/ConstrainedScalers.hpp"
#include "game/screens/layout/ScreenHelpers.hpp"
#include "game/screens/map/MotionPath.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using MapProps = EngineTest;
using ScreenLayout = EngineTest;

TEST_F(MapProps, AFollowerKeepsAnEvenSpeedOverUnevenPointsAndStopsAtTheEnd) {
    auto& path = Spawn<MotionPath>([](MotionPath& made) {
        // The middle point lies at 30, not 50. At a speed of 50 the follower must still cover 25
        // in each half second, and the final 0.6 seconds would take it to 105, past the end at
        // 100, where it switches itself off.
        made.controlPoints = {{0, 0, 0}, {30, 0, 0}, {100, 0, 0}};
        made.Rebuild();
    });
    auto& follower = Spawn<FollowMotionPath>([&](FollowMotionPath& made) {
        made.motionPath = path;
        made.speed = 50;
    });
    for (const float x : {25.0f, 50.0f, 75.0f}) {
        Wait(0.5f);
        EXPECT_NEAR(follower.Object().Position().x, x, 1.5f);
        EXPECT_NEAR(follower.Object().Forward().x, 1, 0.01f);
    }
    Wait(0.6f);
    EXPECT_FALSE(follower.IsEnabled());
}

TEST_F(MapProps, AFollowerGoesBackwardsOverTheSeamOfALoop) {
    auto& path = Spawn<MotionPath>([](MotionPath& made) {
        // The last point equals the first, which is what makes the path a loop.
        made.controlPoints = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 0, 0}};
        made.Rebuild();
    });
    EXPECT_TRUE(path.looping);
    EXPECT_EQ(path.NormalOnPath(0), path.NormalOnPath(1));
    auto& follower = Spawn<FollowMotionPath>([&](FollowMotionPath& made) {
        made.motionPath = path;
        // A quarter of the length backwards from 0 gives -0.25 after one second, which wraps over
        // the seam to 0.75.
        made.speed = -path.length() / 4;
        made.loop = true;
    });
    Wait(1);
    EXPECT_NEAR(follower.uv, 0.75f, 0.01f);
}

TEST_F(ScreenLayout, ARowSpreadsItsActiveChildrenOverItsWidth) {
    auto& resizer = Spawn<GridResizer>([](GridResizer& made) {
        made.MaxSize.x = 600;
        made.ObjectSize.x = 100;
        made.Padding = 10;
        made.Object().Add<ui::Grid>();
        for (int child = 0; child < 6; ++child) {
            made.Object().AddChild("Cell");
        }
    });
    EXPECT_FLOAT_EQ(resizer.target->CellWidth, 110);
    for (int child = 0; child < 3; ++child) {
        resizer.Object().Child(child).SetActive(false);
    }
    Step();
    // Six cells do not fit into 600, so they keep 100 + 10. Three cells and four paddings take
    // 340, and the remaining 260 is shared among the three.
    EXPECT_FLOAT_EQ(resizer.target->CellWidth, 110 + 260.0f / 3);
}

TEST_F(ScreenLayout, AWidgetFollowsTheScreensWidthWithinLimitsUnderAConstrainedRoot) {
    using enum ui::Scaling;
    // The width is held between 1024 and 1280, and AdjustWidth adds 10: 960 gives 1034, 1200 gives
    // 1210 and 1680 gives 1290. Under a flexible root the widget's width stays 0.
    for (const auto& [screenWidth, scaling, width] : {std::tuple{960, Constrained, 1034},
                                                      {1200, Constrained, 1210},
                                                      {1680, Constrained, 1290},
                                                      {1680, Flexible, 0}}) {
        Screen::SetSize({screenWidth, 720});
        const auto& scaler = Spawn<UISpriteConstrainedScaler>([&](UISpriteConstrainedScaler& made) {
            made.Object().Add<ui::Root>(Screen::Size(), scaling);
            made.Target = made.Object().Add<ui::Widget>();
            made.AdjustWidth = 10;
        });
        EXPECT_EQ(scaler.Target->Size.x, width) << screenWidth;
    }
}

} // namespace
} // namespace palq
