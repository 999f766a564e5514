#include "engine/core/Time.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/theme/Layout.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using Flourishes = EngineTest;

// Rays behind a prize may fill the window, and each of their turns paints most of it again on a renderer without a
// graphics card: they turn on every other step of the idle loops, in the same frames, by under a degree at a time.
TEST_F(Flourishes, RaysTurnOnEveryOtherStepOfTheIdleLoopsByUnderADegree) {
    constexpr int kSeconds = 4;
    SceneObject& rays =
        theme::AddRays(theme::AddStage(SceneObject::Create("Game"), "Screens", 2).root, {}, 300).Object();
    IdleStep idleStep;
    int turns = 0;
    for (int frame = 0; frame < kSeconds * 60; ++frame) {
        const float before = rays.LocalEulerAngles().z;
        Step();
        const bool onIdleStep = idleStep.IsNew(rays.OwnClock(), kIdleStepsPerSecond);
        const float turned = std::remainder(rays.LocalEulerAngles().z - before, 360.0f);
        if (turned != 0) {
            ++turns;
            EXPECT_TRUE(onIdleStep) << "frame " << frame;
            EXPECT_LT(std::abs(turned), 1.0f) << "frame " << frame;
        }
    }
    EXPECT_NEAR(turns, kSeconds * kIdleStepsPerSecond / 2, 1);
}

} // namespace
} // namespace palq
