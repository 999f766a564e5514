/*
 * Checks easing curves, single tweens, sequences, shakes and paths against values worked out by
 * hand. Most tests start tweens on one shared object, let time pass and compare its position,
 * scale or rotation, while callbacks note the frame in which they ran. The order in which tweens
 * are started matters: it decides who writes last to a target and who is called first within a
 * frame. Tests that set an idle loop rate also check which tweens are exempt from it.
 */
#include "engine/motion/KeyCurve.hpp"
#include "engine/motion/SmoothPath.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Scenes.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;

constexpr float kClose = 1e-4f;

// The smallest target that fades and tints can work on. The type needs its namespace because the
// member has the same name.
struct Lamp : Component {
    palq::Color Color;
};

class TweenTest : public EngineTest {
protected:
    /// Notes the name and the frame.
    Callback<> Note(std::string name) {
        // Captures the fixture by pointer and the name by value.
        return Unowned{[this, name] { notes.push_back(fmt::format("{}@{}", name, Time::Frame())); }};
    }
    float X() const { return object->LocalPosition().x; }

    // A reference that can outlive its object, as some tests destroy the piece and let time run
    // on.
    Ref<SceneObject> object = SceneObject::Create("Piece");
    std::vector<std::string> notes;
};

TEST(Ease, CurvesAreContinuousAndHaveTheirKnownValues) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples a thousandth apart may differ by 0.02 at most, which catches a
            // jump where two pieces of a curve meet, as in a bounce.
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f)
                << ToString(ease) << step;
        }
    }
    // One sample per curve tells In from Out and one power from another: InCubic gives 0.25^3 =
    // 0.0156 and OutCubic 1 - 0.75^3 = 0.5781. The Back curves may go below zero, since they first
    // swing the other way.
    const std::map<Ease, float> atAQuarter{
        {Ease::Linear, 0.25f},       {Ease::InSine, 0.0761f},     {Ease::OutSine, 0.3827f},
        {Ease::InOutSine, 0.1464f},  {Ease::InQuad, 0.0625f},     {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f},   {Ease::InCubic, 0.0156f},    {Ease::OutCubic, 0.5781f},
        {Ease::InOutCubic, 0.0625f}, {Ease::InQuart, 0.0039f},    {Ease::OutQuart, 0.6836f},
        {Ease::InOutQuart, 0.0313f}, {Ease::InBack, -0.0641f},    {Ease::OutBack, 0.8174f},
        {Ease::InOutBack, -0.0997f}, {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f}};
    for (const auto& [ease, value] : atAQuarter) {
        EXPECT_NEAR(Eased(ease, 0.25f), value, kClose) << ToString(ease);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndLandsExactlyEvenWhenInactive) {
    SceneObject& parent = SceneObject::Create("Field");
    parent.SetLocalScale(2);
    object->SetParent(parent);
    object->SetActive(false);
    const Tween tween = Tween::MoveX(object, 0.7f, 1).Delay(0.5f).OnComplete(Note("done"));
    Tween::LocalMoveY(object, 3, 0.1f);
    Wait(0.25f);
    // Moved during the delay, to 4.7 in the world because the parent doubles it. The tween must
    // start from here and not from where the object was when the tween was made.
    object->SetLocalPosition({2.35f, 3, 0});
    Wait(0.75f);
    // Half of its second has passed, and without a chosen ease three quarters of the way are done
    // by then: 4.7 - 0.75 * 4 = 1.7.
    EXPECT_NEAR(object->Position().x, 1.7f, kClose);
    Wait(1);
    // Compared exactly, since the last step must set the end value itself, without rounding left
    // over. The local y of 3 is 6 in the world.
    EXPECT_EQ(object->Position(), Vec3(0.7f, 6, 0));
    EXPECT_THAT(notes, ElementsAre("done@90"));
    EXPECT_FALSE(tween.IsRunning());
    // A handle to a finished tween may still be used; these calls have nothing left to act on.
    tween.Delay(1).Kill();
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    Tween::LocalMoveX(object, 1, 0.5f).Ease(Ease::Linear).Loops(2, Loop::Yoyo).OnComplete(Note("back"));
    const Tween endless = Tween::LocalRotateBy(object, {0, 0, -360}, 0.5f).Ease(Ease::Linear).Loops(Tween::kForever);
    Wait(0.6f);
    // The second loop runs backwards and is 0.1 of 0.5 seconds in, so x is 1 - 0.2. The rotation
    // restarts instead and has turned -72 degrees, read as 288.
    EXPECT_NEAR(X(), 0.8f, kClose);
    EXPECT_NEAR(object->LocalEulerAngles().z, 288, 0.01f);
    Wait(10);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("back@60"));
    EXPECT_TRUE(endless.IsRunning());
}

// While the player is away, a tween that loops for ever and tells nobody of its steps moves only on the steps of the
// idle loop rate, as every other idle loop does, whenever it began; one that is told of its steps, hands its values
// to a function, or ends, moves in every frame.
TEST_F(TweenTest, AtAnIdleLoopRateEndlessLoopsMoveTogetherAndOnlyThatOften) {
    const auto piece = [](const char* name) -> SceneObject& { return SceneObject::Create(name); };
    SceneObject& pulse = piece("Pulse");
    SceneObject& told = piece("Told");
    SceneObject& once = piece("Once");
    Tween::Scale(pulse, 1.2f, 0.65f).Loops(Tween::kForever, Loop::Yoyo);
    int updates = 0;
    // Being told of its steps exempts this loop from the idle rate, though its motion is the same
    // as that of the one before.
    Tween::Scale(told, 1.2f, 0.65f).Loops(Tween::kForever, Loop::Yoyo).OnUpdate(Unowned{[&updates] { ++updates; }});
    float handedOut = 0;
    // The function may do anything with the value, so this loop cannot be slowed either.
    Tween::Value(told, 0, 1, 0.65f, [&handedOut](float value) { handedOut = value; }).Loops(Tween::kForever);
    // Lasts 30 seconds, so it is still moving in the last frame counted.
    Tween::Scale(once, 2, 30).Ease(Ease::Linear);
    Step(3);
    // So that the next is made between two steps, and must not take its first a frame ahead of the rest.
    Engine::Current().IdleLoopRate = 15;
    Step();
    SceneObject& later = piece("Later");
    Tween::Scale(later, 0.8f, 0.4f).Loops(Tween::kForever);
    for (const int rate : {15, 0}) {
        SCOPED_TRACE(rate);
        Engine::Current().IdleLoopRate = rate;
        std::map<const SceneObject*, int> moves;
        int handedOutMoves = 0;
        for (int frame = 0; frame < 60; ++frame) {
            std::map<const SceneObject*, float> before;
            for (const SceneObject* target : {&pulse, &told, &once, &later}) {
                before[target] = target->LocalScale().x;
            }
            const float handedOutBefore = handedOut;
            Step();
            for (const SceneObject* target : {&pulse, &told, &once, &later}) {
                moves[target] += target->LocalScale().x != before[target] ? 1 : 0;
            }
            handedOutMoves += handedOut != handedOutBefore ? 1 : 0;
            // Pulse and the later tween differ in length and start, yet must move, or stand, in
            // the same frames.
            EXPECT_EQ(pulse.LocalScale().x != before[&pulse], later.LocalScale().x != before[&later]);
        }
        EXPECT_EQ(moves[&pulse], rate > 0 ? 15 : 60);
        EXPECT_EQ(moves[&told], 60);
        EXPECT_EQ(moves[&once], 60);
        EXPECT_EQ(handedOutMoves, 60);
    }
    // One call per frame whatever the rate: 3 + 1 + 2 * 60.
    EXPECT_EQ(updates, 124);
}

// Of two tweens of a target, the later has the last word in every frame, even when it is an endless loop and the
// player is away.
TEST_F(TweenTest, AnEndlessLoopOutweighsAnEarlierTweenOfItsTargetBetweenIdleSteps) {
    Tween::ScaleX(object, 3, 30).Ease(Ease::Linear);
    Tween::ScaleX(object, 0.5f, 0.65f).Loops(Tween::kForever, Loop::Yoyo);
    Engine::Current().IdleLoopRate = 15;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // Alone, the earlier tween would pass 1.01 after some ten frames. The loop therefore has
        // to write its value again in frames where it does not advance.
        ASSERT_LT(object->LocalScale().x, 1.01f) << frame;
    }
}

// Behind a popup, an idle loop stands where it is, keeping the last word over an earlier tween of its target, and
// goes on from there once let go. Only idle loops are listed and held, each with the object that it changes.
TEST_F(TweenTest, AHeldIdleLoopStandsWhereItIsAndGoesOnFromThere) {
    auto& lamp = object->Add<Lamp>();
    lamp.Color = Color::White();
    Tween::ScaleX(object, 3, 30).Ease(Ease::Linear);
    const Tween pulse = Tween::ScaleX(object, 2, 1).Ease(Ease::Linear).Loops(Tween::kForever);
    Tween::Fade(lamp, 0, 1).Ease(Ease::Linear).Loops(Tween::kForever, Loop::Yoyo);
    const Tween slide = Tween::MoveX(object, 10, 2).Ease(Ease::Linear);
    Step(30);
    // The long scale and the slide are left out because they end. The fade is listed although its
    // target is a component; it answers with the object that the component sits on.
    const std::vector<Tween> loops = Tween::IdleLoops();
    ASSERT_EQ(loops.size(), 2);
    for (const Tween& loop : loops) {
        EXPECT_EQ(loop.Object(), object.Get());
        loop.HoldIdleLoop(true);
    }
    // Holding a tween that is no idle loop has no effect: the slide is at 5 after its first
    // second, as if never held.
    slide.HoldIdleLoop(true);
    const std::pair stood{object->LocalScale().x, lamp.Color.a};
    EXPECT_NEAR(stood.first, 1.5f, 0.01f);
    Step(30);
    // Compared exactly: the earlier scale tween runs on underneath and must not show through.
    EXPECT_EQ(std::pair(object->LocalScale().x, lamp.Color.a), stood);
    EXPECT_NEAR(X(), 5, kClose);

    for (const Tween& loop : loops) {
        loop.HoldIdleLoop(false);
    }
    Step(6);
    // Six frames add 0.1 to the 1.5 at which it stood, so the half second on hold is not caught
    // up.
    EXPECT_NEAR(object->LocalScale().x, 1.6f, 0.01f);
    EXPECT_NEAR(lamp.Color.a, 0.4f, kClose);
    object->Destroy();
    // A step after the destruction, the handle has no object any more and the list of loops is
    // empty.
    Step();
    EXPECT_EQ(pulse.Object(), nullptr);
    EXPECT_TRUE(Tween::IdleLoops().empty());
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetGoes) {
    auto& lamp = object->Add<Lamp>();
    Tween::Scale(object, 2, 0.1f).OnComplete(Note("killed"));
    Tween::Fade(lamp, 0, 0.1f).OnComplete(Note("faded"));
    // The sequence belongs to the lamp, so its member survives the KillAll on the object, even
    // though the object is what it moves.
    Sequence(lamp).Append(Tween::LocalMoveX(object, 1, 0.1f)).OnComplete(Note("moved"));
    Tween::KillAll(object);
    // Still waiting when the colour is checked, so the lamp is a transparent white and not on its
    // way to black. It would end at 1.2 seconds, but the object goes at about 0.6.
    Tween::Tint(lamp, Color::Black(), 1).Delay(0.2f).OnComplete(Note("gone"));
    Wait(0.1f);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(lamp.Color, Color::White().WithAlpha(0));
    EXPECT_EQ(X(), 1);
    object->Destroy(0.5f);
    Wait(2);
    EXPECT_THAT(notes, ElementsAre("faded@6", "moved@6"));
}

TEST_F(TweenTest, CallbacksMayKillStartAndFail) {
    // Declared first so that the callback below can refer to it. It gets its tween before anything
    // runs.
    Tween victim;
    Tween::Scale(object, 2, 0).OnComplete(Unowned{[&] {
        victim.Kill();
        // Adds many tweens while the step is still going through the existing ones, which must not
        // disturb those that follow.
        for (int count = 0; count < 100; ++count) {
            Tween::Scale(object, 1, 0);
        }
        Tween::Scale(object, 1, 0).OnComplete(Note("child"));
        throw std::runtime_error("in a callback");
    }});
    victim = Tween::Scale(object, 3, 0).OnComplete(Note("victim"));
    // Fails in its first frame and is dropped there: two seconds bring a single error and no
    // completion.
    Tween::Value(object, 0, 1, 1, [](float) { throw std::runtime_error("in a setter"); }).OnComplete(Note("broken"));
    Tween::Scale(object, 4, 0).OnComplete(Note("sibling"));
    Wait(2);
    // The sibling still completes in frame 1, after the exception. The child, started in that same
    // frame, has its turn in the next.
    EXPECT_THAT(notes, ElementsAre("sibling@1", "child@2"));
    EXPECT_EQ(TakeErrors("in a callback"), 1);
    EXPECT_EQ(TakeErrors("in a setter"), 1);
}

TEST_F(TweenTest, RunsOnItsTargetsClock) {
    // Would complete in the first frame if the game's clock ran. The sheet belongs to the overlay
    // and goes on during the pause.
    Tween::Scale(object, 2, 0).OnComplete(Note("game"));
    SceneObject& sheet = Scenes::Overlay().AddChild("Sheet");
    Tween::Scale(sheet, 2, 0.1f);
    engine->SetPaused(PauseReason::FullScreenAd, true);
    Wait(0.1f);
    EXPECT_EQ(sheet.LocalScale(), Vec3(2));
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, ASequenceHandsEachMemberTheEndOfTheOneBefore) {
    const Sequence sequence(object);
    sequence.Append(Tween::LocalMoveX(object, 1, 0.07f).OnComplete(Note("first")))
        .Append(Tween::LocalMoveX(object, 2, 0.1f).Ease(Ease::Linear))
        .Join(Tween::Scale(object, 3, 0.05f).Loops(4, Loop::Yoyo))
        .AppendInterval(0.23f)
        .AppendCallback(Note("last"))
        .InsertCallback(0, Note("begun"))
        .OnComplete(Note("done"));
    // The joined scale starts with the second move and lasts 4 * 0.05, so it ends at 0.27, later
    // than the move. The interval follows the later end: 0.27 + 0.23 = 0.5.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    Wait(0.1f);
    EXPECT_NEAR(X(), 1.3f, kClose);
    Wait(1);
    // An even number of swings ends where it began.
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_THAT(notes, ElementsAre("begun@1", "first@5", "last@30", "done@30"));
    // A member without an end would leave nothing for the next to follow, so it is refused when
    // appended.
    EXPECT_THROW(Sequence(object).Append(Tween::Scale(object, 2, 1).Loops(Tween::kForever)), std::logic_error);
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsMotionAndCallsUntilOneKillsIt) {
    const Sequence sequence(object);
    sequence.AppendCallback(Note("lap"))
        .Append(Tween::LocalMoveX(object, 1, 0.5f).Ease(Ease::Linear))
        .Append(Tween::LocalMoveX(object, 5, 0.5f))
        .AppendCallback(Unowned{[&] {
            // Runs at the end of each lap, before the next lap adds its note, so three notes mean
            // the end of the third lap.
            if (notes.size() == 3) {
                sequence.Kill();
            }
        }})
        .Loops(Tween::kForever);
    Wait(1.25f);
    // A quarter second into the second lap the piece is halfway from 0 to 1 again: a lap restarts
    // from the first position, not from the 5 where the last one ended.
    EXPECT_NEAR(X(), 0.5f, kClose);
    Wait(5);
    // Killing it leaves the piece at the end of the lap instead of setting it back.
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(notes, ElementsAre("lap@1", "lap@60", "lap@120"));
}

TEST_F(TweenTest, RelativeMovesAddUp) {
    Sequence(object)
        .Insert(0, Tween::MoveBy(object, {4, 0, 0}, 1))
        .Insert(0, Tween::MoveBy(object, {0, 1, 0}, 0.25f))
        .Insert(0.25f, Tween::MoveBy(object, {0, -1, 0}, 0.5f));
    Wait(0.25f);
    // Each move adds its own change, so x and y do not overwrite each other. The long one is a
    // quarter through and, eased, at 0.4375 * 4 = 1.75.
    EXPECT_NEAR(glm::distance(object->Position(), {1.75f, 1, 0}), 0, kClose);
    Wait(1);
    EXPECT_NEAR(glm::distance(object->Position(), {4, 0, 0}), 0, kClose);
}

TEST_F(TweenTest, OverlappingShakesKeepToTheirAxesAndComeToRest) {
    const Vec3 rest{1, 2, -10};
    object->SetLocalPosition(rest);
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // A shake of the position takes 12 frames, so the one started at frame 7 overlaps the
        // first. It must not take the displaced position for the place of rest.
        if (frame == 0 || frame == 7) {
            Tween::ShakePosition(object, 0.2f, {.strength = {0.2f, 0.2f, 0}, .vibrations = 3});
            Tween::ShakeRotation(object, 0.5f, {.strength = {0, 0, 20}, .vibrations = 40, .fadeOut = false});
        }
        Step();
        widest = std::max(widest, glm::distance(object->LocalPosition(), rest));
        ASSERT_EQ(object->LocalPosition().z, rest.z);
        ASSERT_NEAR(object->Forward().z, 1, kClose);
    }
    // Together the two reach about as far as the strength of one.
    EXPECT_NEAR(widest, 0.2f, 0.01f);

    Tween::ShakeRotation(object, 1, {.strength = {0, 0, 20}});
    Step(5);
    // Stopped in the middle of a swing, a shake takes its offset back, so the object is exactly at
    // rest again.
    Tween::KillAll(object);
    EXPECT_EQ(object->LocalPosition(), rest);
    EXPECT_EQ(object->LocalRotation(), glm::identity<Quat>());
}

TEST(Curves, PassThroughTheirPoints) {
    // The keys are given out of order and must be sorted. The second key at time 1 is ignored, so
    // 1.5 lies a quarter of the way from 10 to 30, at 15; outside the keys the end values hold.
    KeyCurve curve{{1, 10}, {0, 0}, {3, 30}};
    curve.AddKey(1, 99);
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {1.0f, 10.0f}, {1.5f, 15.0f}, {4.0f, 30.0f}}) {
        EXPECT_NEAR(curve.Evaluate(time), value, kClose);
    }

    const std::vector<Vec3> ring{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
    // Four segments join five points, so one half is exactly the end of the second segment.
    EXPECT_EQ(PointOnPath(ring, 0.5f), ring[2]);
    EXPECT_NEAR(PointOnPath(ring, 0.01f).y, -PointOnPath(ring, 0.99f).y, kClose);
    // The curve is longer than the square through the points, about 5.66, and shorter than the
    // circle, about 6.28. Two points alone give a straight line.
    EXPECT_NEAR(PathLength(ring), 6, 0.3f);
    EXPECT_NEAR(PathLength(std::span(ring).first(2)), std::sqrt(2.0f), kClose);
}

} // namespace
} // namespace palq
