#include "engine/core/Time.hpp"
#include "scenes/slot/CabinetLights.hpp"
#include "scenes/theme/Layout.hpp"
#include "scenes/theme/Theme.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using CabinetLights = EngineTest;

// The bulbs round the reels swap on steps of the clock that a turning drum and the idle loops take too, so that they
// never have a frame painted for them alone.
TEST_F(CabinetLights, TheBulbsSwapOnlyInFramesThatTheDrumAndTheIdleLoopsStepIn) {
    constexpr int kSeconds = 6;
    SceneObject& root = theme::AddStage(SceneObject::Create("Game"), "Screens", 2).root;
    auto& chase = root.Add<BulbChase>();
    ui::Image& bulb = theme::AddImage(root, "slot-bulb", {}, Vec2(26));
    chase.bulbs.emplace_back(bulb);
    Step();
    IdleStep idleStep;
    idleStep.IsNew(root.OwnClock(), kIdleStepsPerSecond);
    int swaps = 0;
    for (int frame = 0; frame < kSeconds * 60; ++frame) {
        const Sprite before = bulb.Sprite;
        Step();
        const bool onIdleStep = idleStep.IsNew(root.OwnClock(), kIdleStepsPerSecond);
        if (bulb.Sprite != before) {
            ++swaps;
            EXPECT_TRUE(onIdleStep) << "frame " << frame;
        }
    }
    EXPECT_GE(swaps, kSeconds * 2);
}

} // namespace
} // namespace palq
