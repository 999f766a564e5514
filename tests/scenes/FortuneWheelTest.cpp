#include "engine/render/DrawList.hpp"
#include "engine/render/Frame.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/wheel/FortuneWheel.hpp"
#include "support/Damaged.hpp"
#include "support/HeardClips.hpp"
#include "support/PointerTest.hpp"
#include "toolkit/sound/SoundMaster.hpp"
#include "wheel/Sector.hpp"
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
        WaitForTheEnd();
    }
    void WaitForTheEnd() {
        for (int frame = 0; wheel.IsSpinning(); ++frame) {
            ASSERT_LT(frame, 60 * 60) << "the wheel never stops";
            Step();
        }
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

// A turning disc changes most of the wheel each time it is shown. It is shown, and its pointer and lamps change, on
// steps of every other frame, and the frames between change nothing; but where each of the three parts of its turn
// ends (the wind-up, the main turn and the bounce), it is shown where that took it, whatever the step. It comes to
// rest with a sector under the pointer, the one that won, as it would had each frame shown it.
TEST_F(FortuneWheel, ATurningWheelIsShownInEveryOtherFrameAndStopsWithTheWonSectorUnderThePointer) {
    constexpr int kShownBetweenStepsAtMost = 2 * 3;
    constexpr float kAngleTolerance = 0.01f;
    // The coins and confetti of a hit last as long as this, and the win's light as long as the wheel rests.
    constexpr float kHitSeconds = 3;
    Step();
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        Wait(kHitSeconds);
        wheel.CancelSectorWin();
        Step();
        DrawList before;
        DrawList after;
        BuildFrame(before);
        int frames = 0;
        int shown = 0;
        int shownAfterEachOther = 0;
        bool shownBefore = false;
        for (wheel.StartSpin(); wheel.IsSpinning(); ++frames) {
            ASSERT_LT(frames, 60 * 60) << "the wheel never stops";
            Step();
            BuildFrame(after);
            const bool changed = !ChangedAreas(before, after).empty();
            shown += changed ? 1 : 0;
            shownAfterEachOther += changed && shownBefore ? 1 : 0;
            shownBefore = changed;
            std::swap(before, after);
        }
        EXPECT_GT(shown, 60);
        EXPECT_LE(shownAfterEachOther, kShownBetweenStepsAtMost) << "of " << shown << " shown in " << frames;

        EXPECT_NEAR(std::remainder(wheel.Reel->LocalEulerAngles().z, 45.0f), 0, kAngleTolerance);
        const Ref<wheel::Sector> won = wheel.WinSector();
        ASSERT_TRUE(won);
        const Vec3 icon = won->Object().Find("Icon")->Position() - wheel.Reel->Position();
        EXPECT_NEAR(icon.x, 0, 0.1f);
        EXPECT_GT(icon.y, 0);
    }
}

// A disc that turns half a sector or more from one shown step to the next looks as if it turned the other way. The
// fastest turns are the longest way round, from the sector after the target; each spin is begun in either frame of a
// step, since the first step of its main turn may take the frames before it too.
TEST_F(FortuneWheel, NoShownStepTurnsTheDiscHalfASector) {
    constexpr float kHalfSector = 22.5f;
    for (const int startsLater : {0, 1}) {
        for (const auto [from, to] : {std::pair(7, 0), {4, 0}, {3, 3}, {0, 5}}) {
            SCOPED_TRACE(fmt::format("from {} to {}, {} frame later", from, to, startsLater));
            wheel.EndNextSpinOn(from);
            Spin();
            Step(startsLater);
            wheel.EndNextSpinOn(to);
            wheel.StartSpin();
            float shown = wheel.Reel->LocalEulerAngles().z;
            float most = 0;
            for (int frame = 0; wheel.IsSpinning(); ++frame) {
                ASSERT_LT(frame, 60 * 60) << "the wheel never stops";
                Step();
                const float now = wheel.Reel->LocalEulerAngles().z;
                most = std::max(most, std::abs(std::remainder(now - std::exchange(shown, now), 360.0f)));
            }
            EXPECT_LT(most, kHalfSector);
        }
    }
}

// The pointer's clip runs on the shown steps only, as far as the disc has come since the last: it still ticks once for
// each peg that passes it, the long way round and the short.
TEST_F(FortuneWheel, ThePointerTicksOnceForEachPegThatPassesIt) {
    constexpr float kSector = 45;
    for (const auto [from, to] : {std::pair(7, 0), {3, 3}, {0, 5}, {6, 1}}) {
        SCOPED_TRACE(fmt::format("from {} to {}", from, to));
        wheel.EndNextSpinOn(from);
        Spin();
        heard.Take();
        // The pegs lie between the sectors, and the main turn passes those up to its overshoot.
        const float mainTurn = wheel.GetAngleToNextSector(to) + static_cast<float>(wheel.spinSpeedMultiplier) * 360;
        const int pegs = FloorToInt((mainTurn + wheel.outRotAngle - kSector / 2) / kSector) + 1;
        wheel.EndNextSpinOn(to);
        Spin();
        EXPECT_EQ(heard.Count("AFX_WheelTick"), pegs);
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
    WaitForTheEnd();
    // The light takes its sector as it starts.
    Step();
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
