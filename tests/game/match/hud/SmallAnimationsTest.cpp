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
    object.SetActive(false);
    object.SetActive(true);
    Step(65);
    EXPECT_NE(object.LocalPosition(), kRest);
    Step(10);
    EXPECT_EQ(object.LocalPosition(), kRest);
}

// Frame by frame, or in steps of a quarter of a second each, it turns as far in the same time.
TEST_F(SmallAnimations, ARotatorTurnsAsFarInStepsAsFrameByFrame) {
    for (const float steps : {0.0f, 4.0f}) {
        SCOPED_TRACE(steps);
        SceneObject& object = SceneObject::Create("Rays");
        auto& rotator = object.Add<AnimationRotator>();
        rotator.Speed = 30;
        rotator.StepsPerSecond = steps;
        Step();
        const float start = object.LocalEulerAngles().z;
        int turns = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const float before = object.LocalEulerAngles().z;
            Step();
            turns += object.LocalEulerAngles().z != before ? 1 : 0;
        }
        EXPECT_NEAR(object.LocalEulerAngles().z - start, 30, 0.01f);
        EXPECT_EQ(turns, steps > 0 ? 4 : 60);
    }
}

TEST_F(SmallAnimations, TheBackgroundMovesOnAfterItsMatchesAndStartsOver) {
    SceneObject& object = SceneObject::Create("Background");
    object.SetActive(false);
    auto& model = object.Add<MatchBackgroundViewModel>();
    model.SpriteIndex = MakeVariable<IntegerVariable>("Index", 1);
    model.SpriteCount = MakeVariable<IntegerVariable>("Count", 2);
    model.SpriteChangeMatchCount = MakeVariable<IntegerVariable>("Matches", 2);
    model.ChangeBackgroundCommand = Asset::Create<GameEvent>("Change");
    object.SetActive(true);

    for (const int index : {0, 0, 1, 1, 0}) {
        model.ChangeBackgroundCommand->Raise();
        EXPECT_EQ(model.SpriteIndex->Value(), index);
    }
}

} // namespace
} // namespace palq
