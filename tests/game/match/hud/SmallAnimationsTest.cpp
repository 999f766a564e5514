/*
 * Checks four small animations frame by frame: a sequencer, a shake, a rotator and a changing
 * background. Sixty frames make a second here, so each check sits a few frames before or after the
 * moment at which something is due.
 */
#include "game/match/hud/AnimationSequencer.hpp"
#include "game/match/hud/MatchBackground.hpp"
#include "game/match/hud/SmallAnimations.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using SmallAnimations = EngineTest;

TEST_F(SmallAnimations, ASequencerSwitchesItsTargetsInTurnAndThenHidesItself) {
    SceneObject& object = SceneObject::Create("Sequencer");
    SceneObject& first = object.AddChild("First");
    SceneObject& second = object.AddChild("Second");
    auto& sequencer = object.Add<AnimationSequencer>();
    // Each entry waits, then switches its target. The second is due after one second, between
    // frames 55 and 65, and the third has no wait of its own, so it falls in the same span.
    sequencer.Animations = {{0, true, first}, {1, true, second}, {0, false, first}};
    bool ended = false;

    sequencer.StartRoutine(sequencer.RunAnimation(Unowned{[&ended] { ended = true; }}));
    Step(55);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    Step(10);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(ended);
    Step(30);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(SmallAnimations, AShakeEndsAtRestEvenWhenItIsInterrupted) {
    constexpr Vec3 kRest{10, 20, 0};
    SceneObject& object = SceneObject::Create("Shaken");
    object.SetLocalPosition(kRest);
    object.Add<AnimationShake>();
    Step(10);
    // Interrupted away from its resting place. If the restart took the current position for the
    // place of rest, the object would end up shifted for good.
    object.SetActive(false);
    object.SetActive(true);
    // That is 75 frames after the first start but 65 after the second, and it still shakes: the
    // restart gets the full length.
    Step(65);
    EXPECT_NE(object.LocalPosition(), kRest);
    Step(10);
    EXPECT_EQ(object.LocalPosition(), kRest);
}

// In steps of a quarter of a second, it turns at each step as far as it would have frame by frame, and rotators that
// began apart take their steps in the same frames.
TEST_F(SmallAnimations, ARotatorInStepsKeepsUpWithOneThatTurnsInEveryFrame) {
    const auto rotator = [](float steps) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Rays");
        auto& turning = object.Add<AnimationRotator>();
        turning.Speed = 30;
        turning.StepsPerSecond = steps;
        return object;
    };
    // A rate of 0 turns it in every frame, which makes it the measure for the stepped ones.
    SceneObject& smooth = rotator(0);
    SceneObject& stepped = rotator(4);
    Step(7);
    // Starts seven frames after the others. If steps were counted from each rotator's own start,
    // the two would turn in different frames.
    SceneObject& later = rotator(4);
    Step();
    int turns = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = stepped.LocalEulerAngles().z;
        const float laterBefore = later.LocalEulerAngles().z;
        Step();
        if (stepped.LocalEulerAngles().z != before) {
            ++turns;
            // Compared just in the frames where it turns, as it lags behind the smooth one in
            // between.
            EXPECT_NEAR(stepped.LocalEulerAngles().z, smooth.LocalEulerAngles().z, 1e-3f);
        }
        EXPECT_EQ(stepped.LocalEulerAngles().z != before, later.LocalEulerAngles().z != laterBefore);
    }
    EXPECT_EQ(turns, 4);
}

TEST_F(SmallAnimations, TheBackgroundMovesOnAfterItsMatchesAndStartsOver) {
    SceneObject& object = SceneObject::Create("Background");
    // Inactive until its variables are assigned, so that the component does not wake without them.
    object.SetActive(false);
    auto& model = object.Add<MatchBackgroundViewModel>();
    model.SpriteIndex = MakeVariable<IntegerVariable>("Index", 1);
    model.SpriteCount = MakeVariable<IntegerVariable>("Count", 2);
    model.SpriteChangeMatchCount = MakeVariable<IntegerVariable>("Matches", 2);
    model.ChangeBackgroundCommand = Asset::Create<GameEvent>("Change");
    object.SetActive(true);

    // From index 1 the first command already moves on to 0. After that the index changes at each
    // second command, and 1 is followed by 0 because there are two pictures.
    for (const int index : {0, 0, 1, 1, 0}) {
        model.ChangeBackgroundCommand->Raise();
        EXPECT_EQ(model.SpriteIndex->Value(), index);
    }
}

} // namespace
} // namespace palq
