#include "scenes/theme/Theme.hpp"
#include "scenes/wheel/FortuneWheel.hpp"
#include "support/HeardClips.hpp"
#include "support/PointerTest.hpp"
#include "toolkit/sound/SoundMaster.hpp"
#include "wheel/WinSectorBehavior.hpp"

namespace palq {
namespace {

class FortuneWheel : public PointerTest {
protected:
    FortuneWheel() { Step(); }

    static void Build(SceneObject& root) {
        BuildFortuneWheel(root, {.depth = 10, .spinCaption = "SPIN", .backgroundButton = true, .coinsOnHit = true});
    }
    void Spin() {
        wheel.StartSpin();
        Wait(5);
    }

    wheel::WheelController& wheel = *Template("Wheel", Build).Instantiate(stage).Get<wheel::WheelController>();
    HeardClips heard;
};

TEST_F(FortuneWheel, IsSilentWhileEitherSwitchIsOff) {
    bool effectsOn = false;
    wheel.SoundSwitch = [&effectsOn] { return effectsOn; };
    Spin();
    EXPECT_TRUE(heard.Take().empty());

    effectsOn = true;
    Spin();
    EXPECT_EQ(heard.Names().front(), "AFX_WheelSpin");
    EXPECT_GT(heard.Count("AFX_WheelTick"), 10);
    EXPECT_EQ(heard.Take().back(), "AFX_WheelWin");

    auto& master = Spawn<toolkit::SoundMaster>();
    Step();
    master.SetSound(false);
    Spin();
    EXPECT_TRUE(heard.Take().empty());
}

TEST_F(FortuneWheel, ItsPointerIsPushedAsideOnlyByAPeg) {
    for (int spin = 0; spin < 4; ++spin) {
        int pushes = 0;
        for (wheel.StartSpin(); wheel.IsSpinning(); Step()) {
            if (std::remainder(wheel.pointerAnimator->Object().LocalEulerAngles().z, 360.0f) > 15) {
                ++pushes;
                ASSERT_NEAR(std::fmod(wheel.Reel->LocalEulerAngles().z, 45.0f), 22.5f, 5);
            }
        }
        EXPECT_GT(pushes, 5);
        EXPECT_EQ(wheel.pointerAnimator->Object().LocalEulerAngles().z, 0);
    }
}

TEST_F(FortuneWheel, TakesTapsOverADimmerAndLightsEachWinUntilTheNextSpin) {
    theme::AddDimmer(theme::AddPanel(stage, "Behind", 9).Object());
    int tapsBeside = 0;
    wheel.BackGroundButton->clickEvent.Add(Unowned{[&tapsBeside] { ++tapsBeside; }});
    Tap({0, 200});
    Tap({0, 500});
    Tap({});
    Tap({0, 500});
    Wait(5);
    EXPECT_EQ(tapsBeside, 1);
    const Ref<wheel::WinLightSector> light = wheel.Object().GetInChildren<wheel::WinLightSector>();
    EXPECT_EQ(light->WinSector, wheel.WinSector());

    Tap({});
    EXPECT_FALSE(wheel.IsSpinning());
    wheel.SetBlocked(false, true);
    Wait(0.6f);
    const SpriteRenderer& hand = *wheel.arrowBeviour->Object().Get<SpriteRenderer>();
    EXPECT_EQ(hand.Color.a, 1);
    Tap({});
    EXPECT_TRUE(wheel.IsSpinning());
    EXPECT_EQ(hand.Color.a, 0);
    EXPECT_FALSE(light);
}

} // namespace
} // namespace palq
