/*
 * Steps tweens, sequences, counters and coin effects frame by frame and compares what they deliver
 * with values known beforehand. The fixture speeds up time so that a frame's share of a tween is a
 * round number. Tweens belong to one target object, through which they can be cancelled, and
 * Record notes their values in a list that some tests also use for marks of their own.
 */
#include "engine/render/SpriteRenderer.hpp"
#include "support/EngineTest.hpp"
#include "toolkit/effects/CoinProcAnim.hpp"
#include "toolkit/effects/ColorFlasher.hpp"
#include "toolkit/tween/TweenExt.hpp"
#include "toolkit/tween/TweenSeq.hpp"
#include "toolkit/tween/TweenValue.hpp"

namespace palq::toolkit {
namespace {

using testing::ElementsAre;

/// Each frame is a quarter of a second.
class SimpleTweens : public EngineTest {
protected:
    // A frame of a sixtieth of a second counts 15 times: 15 / 60 = 0.25 s.
    SimpleTweens() { Time::SetScale(15); }

    SimpleTween::SimpleTweenObject& Record(float from, float to, float seconds) {
        return SimpleTween::Value(target, from, to, seconds).SetOnUpdate(Unowned{[this](float v) {
            seen.push_back(v);
        }});
    }

    SceneObject& target = SceneObject::Create("Target");
    std::vector<float> seen;
};

TEST_F(SimpleTweens, DeliversEachStepAndCarriesNoDelayIntoTheRun) {
    Record(0, 10, 1).SetDelay(0.3f);
    Step(2);
    EXPECT_THAT(seen, ElementsAre());
    // The delay ends 0.2 s before the second frame does, and that rest is dropped: the third frame
    // gives 2.5, where carrying it over would give 4.5.
    Step(6);
    EXPECT_THAT(seen, ElementsAre(2.5f, 5, 7.5f, 10));
}

TEST_F(SimpleTweens, ACancelDeliversOnceAndAStaleIdTouchesNothing) {
    const int id = Record(0, 10, 1).SetCycled().AddCompleteCallBack(Unowned{[&] { seen.push_back(-1); }}).ID();
    Step();
    // Gives the end value 10 and the completion's -1 at once; the second cancel finds nothing left
    // to end.
    SimpleTween::Cancel(target, true, SimpleTween::CancelCondition::SetEndValue);
    SimpleTween::Cancel(target, true);
    Record(100, 200, 0);
    // The id is that of the cancelled tween, so the new one still runs and, lasting no time, gives
    // just its end value.
    SimpleTween::Cancel(id, true);
    Step(3);
    EXPECT_THAT(seen, ElementsAre(2.5f, 10, -1, 200));
}

TEST_F(SimpleTweens, OneThatACompletionStartsAfterCancellingItsTargetSurvives) {
    TweenExt::DelayAction(target, 0, Unowned{[&] {
                              // Runs while a tween of this target is completing, so the clean-up
                              // after that completion must leave alone the one started next on the
                              // same target.
                              SimpleTween::ForceCancel(target);
                              Record(0, 2, 0.5f);
                          }});
    Step(4);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST(EaseCurves, MatchTheirFormulas) {
    using enum EaseAnim;
    // For example, EaseOutExpo at 0.5 is 1 - 1/32 = 0.96875. The value 99 names no ease and leaves
    // the progress as it is.
    const std::vector<std::tuple<EaseAnim, float, float>> cases{
        {EaseInOutQuint, 0.75f, 0.984375f},   {EaseOutExpo, 0.5f, 0.96875f},
        {EaseInOutCirc, 0.25f, 0.0669873f},   {EaseInOutBack, 0.25f, -0.0996818f},
        {EaseInElastic, 0.5f, 1.0026529f},    {EaseOutElastic, 0.5f, -0.0026529f},
        {EaseInOutElastic, 0.5f, 0},          {EaseInBounce, 0.5f, 0.234375f},
        {EaseInOutBounce, 0.75f, 0.8828125f}, {static_cast<EaseAnim>(99), 0.3f, 0.3f},
    };
    for (const auto& [ease, progress, expected] : cases) {
        EXPECT_NEAR(CurveOf(ease)(progress), expected, 1e-5f) << ToString(ease);
    }
}

TEST_F(SimpleTweens, SequencesRunInOrderCycleAndStopAtABreak) {
    std::string trace;
    TweenSeq sequence;
    sequence.Add(Unowned{[&](const Callback<>& next) {
        trace += "a";
        next();
    }});
    sequence.Add(Unowned{[&](const Callback<>& next) {
        trace += "b";
        TweenExt::DelayAction(target, 0.5f, next);
    }});
    sequence.OnComplete(Unowned{[&] { trace += "!"; }});
    sequence.Start();
    Step(2);
    EXPECT_TRUE(sequence.IsComplete());

    sequence.StartCycle();
    Step(3);
    sequence.Break();
    Step(4);
    // A cycle does not complete between its rounds: there are two rounds, then a single
    // completion, and no third round after the break.
    EXPECT_EQ(trace, "ab!abab!");
}

TEST_F(SimpleTweens, AParallelTweenCompletesOnceWithItsSlowestStep) {
    ParallelTween both;
    for (const float seconds : {1.0f, 0.25f}) {
        both.Add(Unowned{[&, seconds](const Callback<>& done) { TweenExt::DelayAction(target, seconds, done); }});
    }
    both.Start(Unowned{[&] { seen.push_back(Time::Now()); }});
    Step(8);
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(SimpleTweens, ACounterCountsRisesWithinItsTimesAndEndsExactly) {
    constexpr std::int64_t kBeyondAFloat = 123'456'789'012;
    std::vector<std::int64_t> shown;
    TweenLongValue counter(target, 0, 0, 0.5f, true, Unowned{[&](std::int64_t value) { shown.push_back(value); }});
    counter.Tween(5, 1);
    Step(2);
    counter.Tween(1, 1);
    // Halfway from 0 to 5 is 2.5, shown as 2. The fall to 1 needs no frame, as only rises are
    // counted.
    EXPECT_THAT(shown, ElementsAre(2, 5, 1));
    counter.Tween(kBeyondAFloat, 1);
    Step(2);
    // Floats of this size lie 8192 apart, so the last value must be the target itself and not a
    // rounded step.
    EXPECT_EQ(shown.back(), kBeyondAFloat);
}

TEST_F(SimpleTweens, AFlasherPulsesAndGivesTheColourBack) {
    auto& sprite = target.Add<SpriteRenderer>();
    sprite.Color.a = 0.8f;
    ColorFlasher flasher(target, {sprite}, 1);
    flasher.FlashingAlpha();
    Step(6);
    EXPECT_NEAR(sprite.Color.a, 0, 1e-5f);
    flasher.Cancel();
    Step(2);
    // Compared exactly, as the old alpha itself comes back and nothing goes on changing it in the
    // two frames since.
    EXPECT_EQ(sprite.Color.a, 0.8f);
}

TEST_F(SimpleTweens, AFountainsCoinRisesAndFalls) {
    auto& coins = Spawn<CoinProcAnim>();
    coins.coinTemplates = {Template("Coin", [](SceneObject&) {})};
    coins.maxDelay = coins.radius = 0;
    coins.gravity = 4;
    coins.Jump();
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        seen.push_back(coins.coinsL.front()->LocalPosition().y);
    }
    // The height is 2t - 2t*t, where the second 2 is half of the gravity: 0.5 - 0.125 = 0.375 at
    // 0.25 s, and 3 - 4.5 = -1.5 at 1.5 s.
    EXPECT_THAT(seen, testing::IsSupersetOf({0.375f, 0.5f, -0.625f, -1.5f}));
}

TEST_F(SimpleTweens, CoinsEachArriveOnceAndAllDisappear) {
    int arrivals = 0;
    auto& coins = Spawn<CoinProcAnim>();
    coins.coinTemplates = {Template("Coin", [](SceneObject&) {})};
    coins.target = target;
    coins.endEvent.Add(Unowned{[&] { ++arrivals; }});
    coins.Jump();
    coins.MoveToTarget();
    EXPECT_EQ(coins.Object().ChildCount(), 10);
    Step(24);
    EXPECT_EQ(arrivals, 5);
    EXPECT_EQ(coins.Object().ChildCount(), 0);
}

} // namespace
} // namespace palq::toolkit
