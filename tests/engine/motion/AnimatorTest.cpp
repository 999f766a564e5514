/*
 * Builds clips and states in code, steps the engine frame by frame and checks the pose of a child
 * object together with the frames in which events were raised. Callbacks leave entries such as
 * "open@12" in a shared list, so a wrong order, a missing event and an event one frame late all
 * show up in the same comparison. Waits turn into frames at sixty a second, which is how the
 * expected numbers follow from the clip lengths.
 */
#include "engine/Engine.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/SpriteAnimation.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
protected:
    Callback<> Note(std::string name) {
        // The frame is read when the callback runs, not when it is made. The name is copied into
        // the callback, while the list is reached through the fixture.
        return Unowned{[this, name] { notes.push_back(fmt::format("{}@{}", name, Time::Frame())); }};
    }

    Animator& animator = Spawn<Animator>();
    // Initialised from the animator, so it must stay declared after it.
    SceneObject& frame = animator.Object().AddChild("Frame");
    std::vector<std::string> notes;
};

TEST_F(AnimatorTest, APopupOpensClosesAndOpensAgainAsNew) {
    const Callback<> hide = Unowned{[&] { animator.Object().SetActive(false); }};
    // The three end events of Close fall at the same moment and run in the order given. The second
    // one deactivates the object, which is why "late" is never heard.
    animator.AddState("Open", Clip().Scale(frame, {{0, 0}, {0.2f, 1, Ease::Linear}}).AtEnd(Note("open")))
        .AddState("Idle")
        .AddState("Close", Clip().Y(frame, {{0, 0}, {0.5f, -900}}).AtEnd(Note("shut")).AtEnd(hide).AtEnd(Note("late")))
        .AddTransition({.from = "Open", .to = "Idle", .atEnd = true})
        .AddTransition({.to = "Close", .when = "Close"});
    Wait(0.1f);
    EXPECT_FLOAT_EQ(frame.LocalScale().x, 0.5f);
    Wait(0.4f);
    EXPECT_EQ(animator.CurrentState().name, "Idle");

    animator.SetBool("Close", true);
    // One step takes the transition and thirty play the half second of Close: set after frame 30,
    // it shuts at frame 61.
    Step(31);
    EXPECT_FALSE(animator.Object().IsActive());
    // Activating starts over from Open, which ends 12 frames later at 73. The position moved by
    // Close is back at 0, and the "Close" flag no longer holds; otherwise the popup would shut
    // again within this second.
    animator.Object().SetActive(true);
    Wait(1);
    EXPECT_EQ(frame.LocalPosition(), Vec3(0));
    EXPECT_EQ(frame.LocalScale(), Vec3(1));
    EXPECT_THAT(notes, ElementsAre("open@12", "shut@61", "open@73"));
}

TEST_F(AnimatorTest, ALoopMissesNoEventAtAnySpeedAndHoldsWhileDisabled) {
    int ticks = 0;
    animator.AddState(
        "Tick", Clip().X(frame, {{0, 0}, {0.1f, 1, Ease::Linear}}).Event(0.05f, Unowned{[&] { ++ticks; }}).Looping());
    // A pass now takes 0.005 seconds, so one frame covers more than three of them. Each must raise
    // its event: 200 passes in a second give 200 ticks.
    animator.Speed = 20;
    EXPECT_FLOAT_EQ(animator.CurrentState().length, 0.005f);
    Wait(1);
    EXPECT_EQ(ticks, 200);

    animator.Speed = 1;
    Step(2);
    animator.SetEnabled(false);
    // A quarter of a second is two and a half passes, so time counted while disabled would show in
    // the pose. Only the two steps before and the one after count: 0.05 of 0.1 seconds, hence x =
    // 0.5.
    Wait(0.25f);
    animator.SetEnabled(true);
    Step();
    EXPECT_NEAR(frame.LocalPosition().x, 0.5f, 1e-3f);
}

// At an idle loop rate, loops without events are posed only that often, all in the same frames whenever they began,
// and clips that play once, or raise events, in every frame.
TEST_F(AnimatorTest, AtAnIdleLoopRateLoopsArePosedTogetherAndOnlyThatOften) {
    const auto bobbing = [this](const char* name, bool loops, bool raises) -> SceneObject& {
        Animator& bob = Spawn<Animator>();
        SceneObject& target = bob.Object().AddChild(name);
        // The clip that plays once lasts 9 seconds, far longer than the test, so it is still
        // moving in the last frame counted.
        Clip clip =
            loops ? Clip().Y(target, {{0, 0}, {0.8f, 6}, {1.6f, 0}}).Looping() : Clip().Y(target, {{0, 0}, {9, 60}});
        bob.AddState("Bob", raises ? clip.Event(0.5f, Note("half")) : clip);
        return target;
    };
    SceneObject& sign = bobbing("Sign", true, false);
    SceneObject& once = bobbing("Once", false, false);
    SceneObject& noisy = bobbing("Noisy", true, true);
    // Puts the last loop three frames behind the first, so that moving in the same frames cannot
    // come from a common start.
    Step(3);
    SceneObject& later = bobbing("Later", true, false);
    // A rate of 15 means one pose in four frames; 0 lifts the limit, and the loops must then move
    // in all 60 again.
    for (const int rate : {15, 0}) {
        SCOPED_TRACE(rate);
        Engine::Current().IdleLoopRate = rate;
        std::map<const SceneObject*, int> poses;
        // The counter hides the fixture's child of the same name inside this loop.
        for (int frame = 0; frame < 60; ++frame) {
            std::map<const SceneObject*, float> before;
            for (const SceneObject* target : {&sign, &once, &noisy, &later}) {
                before[target] = target->LocalPosition().y;
            }
            Step();
            for (const SceneObject* target : {&sign, &once, &noisy, &later}) {
                // A pose is recognised by its effect: y differs from what it was before the step.
                poses[target] += target->LocalPosition().y != before[target] ? 1 : 0;
            }
            EXPECT_EQ(sign.LocalPosition().y != before[&sign], later.LocalPosition().y != before[&later]);
        }
        EXPECT_EQ(poses[&sign], rate > 0 ? 15 : 60);
        EXPECT_EQ(poses[&once], 60);
        EXPECT_EQ(poses[&noisy], 60);
    }
}

// Held behind a dimmer, an idle loop still plays its first pass, so that a transition at its end is taken and whoever
// waits for a pass is not kept waiting; after that it stands, and goes on from there without a jump once let go.
TEST_F(AnimatorTest, AHeldLoopPlaysItsFirstPassAndThenStandsUntilLetGo) {
    animator.AddState("Intro", Clip().X(frame, {{0, 0}, {0.5f, 1, Ease::Linear}}).Looping())
        .AddState("Idle", Clip().X(frame, {{0, 10}, {1, 20, Ease::Linear}}).Looping())
        .AddTransition({.from = "Intro", .to = "Idle", .atEnd = true});
    // Set before the first step, so both Intro and Idle play their first pass while held.
    animator.HoldsIdleLoop = true;
    Wait(0.6f);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    // Idle began about 0.1 seconds ago and needs one second for a pass, so by the end of this wait
    // it has finished the pass and stands.
    Wait(1.2f);
    EXPECT_GE(animator.CurrentState().normalizedTime, 1);
    const float stood = frame.LocalPosition().x;
    Wait(0.5f);
    EXPECT_EQ(frame.LocalPosition().x, stood);

    animator.HoldsIdleLoop = false;
    Step();
    // x covers 10 in a second, so one frame adds a sixtieth of that. The half second spent
    // standing must not be caught up.
    EXPECT_NEAR(frame.LocalPosition().x, stood + 10 * kFrameSeconds, 1e-3f);
}

// The event leaves A for B at once, so A's own end note is never heard, and B is posed in the same
// frame: x is 7 right after the wait.
TEST_F(AnimatorTest, AnEventMayPlayAnotherStateWhoseTargetsMayGo) {
    animator.AddState("A", Clip().Event(0.1f, Unowned{[&] { animator.Play("B"); }}).AtEnd(Note("left")))
        .AddState(
            "B", Clip().X(frame, {{0, 7}, {1, 8}}).AtEnd([] { throw std::runtime_error("event"); }).AtEnd(Note("end")));
    Wait(0.1f);
    EXPECT_EQ(frame.LocalPosition().x, 7);
    // B goes on without its target and reaches its end at frame 66, 60 frames after it began at 6.
    // The first end event throws, is reported, and does not keep the second from running.
    frame.Destroy();
    Wait(2);
    animator.Rebind();
    EXPECT_THAT(notes, ElementsAre("end@66"));
    EXPECT_EQ(TakeErrors("event"), 1);
    EXPECT_THROW(animator.Play("C"), std::out_of_range);
}

TEST_F(AnimatorTest, SpriteFramesRunOutAndCanBePlayedAgain) {
    const std::array pixel{Color::White()};
    auto& animation = frame.Add<SpriteAnimation>();
    animation.Frames = {Sprite::FromPixels("a", 1, 1, pixel), Sprite::FromPixels("b", 1, 1, pixel)};
    animation.FramesPerSecond = 10;
    animation.Loop = false;
    animation.Show = Unowned{[&](Sprite sprite) { Note(sprite.Name())(); }};
    // Two sprites at ten a second last 12 frames, so after 11 the last one is still playing.
    Step(11);
    EXPECT_TRUE(animation.IsPlaying());
    Step();
    EXPECT_FALSE(animation.IsPlaying());
    // Shows the first sprite at once, without waiting for a step: its note carries frame 12, the
    // frame in which the first run ended.
    animation.Play();
    EXPECT_THAT(notes, ElementsAre("a@1", "b@6", "a@12"));
}

} // namespace
} // namespace palq
