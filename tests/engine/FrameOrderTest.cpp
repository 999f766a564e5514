/*
 * Runs whole engine frames around one component that logs a phase name and the frame number from
 * its callbacks, then checks the log. The first test requests work for every phase of a single
 * frame, in a scrambled order, and expects the fixed order of the phases. The second starts five
 * kinds of timer together and expects them to end in one frame, for many durations and two time
 * scales. Both read the log through a shared pointer held by the component.
 */
#include "engine/motion/Animator.hpp"
#include "engine/motion/Tween.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using testing::Each;
using testing::ElementsAre;

/// Takes part in every phase of a frame.
class Witness : public Component {
public:
    Callback<> Note(std::string phase) {
        // The callback is bound to this component and also captures it, so it is of use only while
        // the component lives. The phase is copied into it, as it runs long after Note has
        // returned.
        return {this, [this, phase] {
                    Phases->push_back(phase);
                    Frames.push_back(Time::Frame());
                }};
    }

    // Both parameters are taken by value so that they live in the coroutine's own frame. The
    // callers pass temporaries, and references to those would dangle once the routine is
    // suspended.
    template <class Wait>
    Routine After(Wait wait, Callback<> call) {
        co_await wait;
        call();
    }

    // Shared so that a test can hold the log and read it after the component is destroyed.
    std::shared_ptr<std::vector<std::string>> Phases = std::make_shared<std::vector<std::string>>();
    std::vector<std::int64_t> Frames;
};

class HookWitness : public Witness {
    void OnStart() override {
        Note("start")();
        // Started from within the frame under test, and still expected to finish in that same
        // frame, after the drawing.
        StartRoutine(After(EndOfFrame(), Note("end of frame")));
    }
    void OnFixedStep() override { Note("fixed step")(); }
    void OnFrame() override { Note("frame")(); }
    void OnDestroy() override { Note("destruction")(); }
};

using FrameOrderTest = EngineTest;

TEST_F(FrameOrderTest, PhasesComeInTheirOrderHoweverTheyWereAskedFor) {
    auto& witness = Spawn<HookWitness>();
    // Copied before the step, since the witness no longer exists when the log is compared.
    const auto phases = witness.Phases;
    // Destruction is requested first but expected last: the object still goes through its whole
    // frame, including the work added to it below.
    witness.Object().Destroy();
    witness.Object().Add<Animator>().AddState("Only", Clip().AtEnd(witness.Note("clip")));
    witness.StartRoutine(witness.After(NextFrame(), witness.Note("routine")));
    witness.CallAfter(0, witness.Note("delayed call"));
    Sequence(witness).OnComplete(witness.Note("first tween"));
    Tween::Scale(witness.Object(), 2, 0).OnComplete(witness.Note("second tween"));
    witness.StartRoutine(witness.After(NextFixedStep(), witness.Note("fixed routine")));
    // Requested last of the queued work, yet expected before even OnStart.
    engine->Complete(witness.Note("completion"));
    engine->Step(witness.Note("drawing"));
    EXPECT_THAT(*phases, ElementsAre("completion", "start", "fixed step", "fixed routine", "frame", "first tween",
                                     "second tween", "routine", "delayed call", "clip", "drawing", "end of frame",
                                     "destruction"));
}

TEST_F(FrameOrderTest, WhatIsEquallyLongAndBegunTogetherEndsInOneFrame) {
    for (const float scale : {1.0f, 1.7f}) {
        for (const float seconds : {0.0f, 0.01f, 0.1f, 0.13f, 0.2f, 0.35f, 0.7f, 1.1f, 3.0f}) {
            SCOPED_TRACE(fmt::format("{} s at scale {}", seconds, scale));
            Time::SetScale(scale);
            auto& witness = Spawn<Witness>();
            SceneObject& object = witness.Object();
            object.Add<Animator>().AddState("Only", Clip().Event(seconds, witness.Note("clip")));
            witness.StartRoutine(witness.After(Seconds(seconds), witness.Note("wait")));
            witness.CallAfter(seconds, witness.Note("call"));
            Tween::Scale(object, 2, seconds).OnComplete(witness.Note("tween"));
            // The thirds are rounded separately, so their sum may differ slightly from the plain
            // duration. The sequence must still end in the same frame as the others.
            Sequence(object)
                .AppendInterval(seconds / 3)
                .Append(Tween::MoveX(object, 1, seconds * 2 / 3))
                .OnComplete(witness.Note("sequence"));
            Wait(seconds + 0.1f);
            // An assertion, because the next line calls front(), which needs a list that isn't
            // empty.
            ASSERT_THAT(*witness.Phases, ElementsAre("tween", "sequence", "wait", "call", "clip"));
            EXPECT_THAT(witness.Frames, Each(witness.Frames.front()));
        }
    }
}

} // namespace
} // namespace palq
