/*
 * Checks in which frames coroutines started on a component resume, and what ends them. Runner's
 * routines note the current frame number as they get past their waits; a test starts some, steps
 * the engine and compares the notes with the frames it expects. Routines start before the
 * stepping, so the earliest frame expected is 1.
 */
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;

/// Notes the frames in which its routines get somewhere.
class Runner : public Component {
public:
    void Mark() { Frames.push_back(static_cast<int>(Time::Frame())); }

    template <class Wait>
    Routine Repeat(Wait wait, int times) {
        for (int time = 0; time < times; ++time) {
            co_await wait;
            Mark();
        }
    }

    Routine Nest(int innerFrames) {
        co_await Repeat(NextFrame(), innerFrames);
        Mark();
    }

    Routine Interrupt(Callback<> interruption) {
        // Its size is noted as 100, a number no frame in its test reaches, which shows that the
        // coroutine's locals outlive the interruption.
        const std::string local(100, 'x');
        co_await NextFrame();
        interruption();
        Frames.push_back(static_cast<int>(local.size()));
        co_await NextFrame();
        Mark();
    }

    std::vector<int> Frames;
};

using Routines = EngineTest;

TEST_F(Routines, WaitsLastAFrameAtLeastAndCarryNothingOver) {
    // At 60 frames a second 0.025 s is 1.5 frames, so the first wait ends in frame 2. The second
    // counts from there and ends in 4; with the spare half frame carried over it would end in 3.
    const std::vector<std::pair<float, std::vector<int>>> cases{{0.0f, {1, 2}}, {0.025f, {2, 4}}, {0.2f, {12, 24}}};
    for (const auto& [seconds, frames] : cases) {
        Restart();
        Runner& runner = Spawn<Runner>();
        runner.StartRoutine(runner.Repeat(Seconds(seconds), 2));
        Wait(1);
        EXPECT_EQ(runner.Frames, frames) << seconds;
    }
}

TEST_F(Routines, EndOfFrameAndFixedStepComeOnceAFrame) {
    Runner& runner = Spawn<Runner>();
    runner.StartRoutine(runner.Repeat(EndOfFrame(), 2));
    runner.StartRoutine(runner.Repeat(NextFixedStep(), 10'000));
    Step(10'000);
    EXPECT_EQ(runner.Frames.size(), 10'002U);
    EXPECT_THAT(std::span(runner.Frames).first(5), ElementsAre(1, 1, 2, 2, 3));
}

TEST_F(Routines, AnOuterRoutineGoesOnInTheFrameItsInnerEndsButNotInTheFirst) {
    Runner& runner = Spawn<Runner>();
    runner.StartRoutine(runner.Nest(0));
    runner.StartRoutine(runner.Nest(2));
    Step(4);
    // Nest(0) gives one 1: its inner routine never waits, yet the outer goes on only in frame 1.
    // Nest(2) gives 1 and 2 from the inner, and another 2 from the outer.
    EXPECT_THAT(runner.Frames, ElementsAre(1, 1, 2, 2));

    runner.Frames.clear();
    runner.StartRoutine(runner.Nest(2)).Stop();
    Step(4);
    EXPECT_THAT(runner.Frames, ElementsAre());
}

TEST_F(Routines, OneThatStopsItselfOrPoolsItsOwnerRunsToItsNextWait) {
    Runner& runner = Spawn<Runner>();
    RoutineHandle handle;
    const std::vector<Callback<>> interruptions{
        Unowned{[&] { handle.Stop(); }},
        Unowned{[&] {
            runner.Object().SetActive(false);
            runner.Object().SetActive(true);
        }},
    };
    for (const Callback<>& interruption : interruptions) {
        runner.Frames.clear();
        handle = runner.StartRoutine(runner.Interrupt(interruption));
        Step(3);
        EXPECT_THAT(runner.Frames, ElementsAre(100));
        EXPECT_FALSE(handle.IsRunning());
        handle.Stop();
    }
}

TEST_F(Routines, EndWithTheObjectWhoseMethodTheyAreOrOnAnException) {
    Runner& owner = Spawn<Runner>();
    Runner& other = Spawn<Runner>();
    // The coroutine has other as its this although owner runs it, so it must not outlive other.
    const RoutineHandle borrowed = owner.StartRoutine(other.Repeat(NextFrame(), 10));
    owner.StartRoutine(owner.Interrupt([] { throw std::runtime_error("boom"); }));
    other.Object().Destroy();
    Step(3);
    EXPECT_FALSE(borrowed.IsRunning());
    EXPECT_EQ(TakeErrors("boom"), 1);
}

TEST_F(Routines, AnInactiveOwnerRunsNoRoutineButKeepsItsDelayedCalls) {
    Runner& runner = Spawn<Runner>();
    runner.CallRepeatedly(0.1f, 0.05f, {&runner, &Runner::Mark});
    runner.Object().SetActive(false);
    EXPECT_FALSE(runner.StartRoutine(runner.Nest(0)).IsRunning());
    Step(10);
    runner.CancelCall({&runner, &Runner::Mark});
    Step(10);
    // The calls fall due after 6 frames and then every 3; the one for frame 12 is cancelled after
    // frame 10.
    EXPECT_THAT(runner.Frames, ElementsAre(6, 9));
}

TEST_F(Routines, AConditionIsTestedOnceAFrame) {
    Runner& runner = Spawn<Runner>();
    runner.StartRoutine(runner.Repeat(Until([] { return Time::Frame() >= 3; }), 2));
    Step(6);
    EXPECT_THAT(runner.Frames, ElementsAre(3, 4));
}

} // namespace
} // namespace palq
