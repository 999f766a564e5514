#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Routine.hpp"

namespace palq {

class Component;

/// A started routine or a delayed call, and what it is waiting for.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Wait { Seconds, Condition, Routine, FixedStep, EndOfFrame, Call };

    Wait wait = Wait::Seconds;
    bool ended = false;
    /// Its code is on the stack, so its frame cannot be freed yet.
    bool executing = false;
    bool ownsAwaited = false;
    float seconds = 0;
    Moment since;
    const Clock* clock = nullptr;

    Component* owner = nullptr;
    std::coroutine_handle<Routine::promise_type> coroutine;
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> awaited;

    Callback<> call;
    /// Between the repeats of a call; 0 for one that is made once.
    float period = 0;
};

/// Resumes routines and makes delayed calls, each in its phase of the frame and in the order in which their waits
/// began. Only the engine uses it; everything else goes through Component.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Schedule(Component& owner, Callback<> call, float seconds, float period);
    static void Stop(RoutineState& state);

    void RunFixedStep() { Run(fixedStep); }
    void RunFrame();
    void RunEndOfFrame() { Run(endOfFrame); }

private:
    using Entry = std::shared_ptr<RoutineState>;
    using Queue = std::vector<Entry>;

    void Run(Queue& queue);
    static bool IsDue(RoutineState& state);
    void Resume(Entry state);
    void MakeCall(Entry state);
    void ResumeWaitersOf(const RoutineState& finished);
    Queue& QueueOf(const RoutineState& state);

    Queue fixedStep;
    Queue frame;
    Queue endOfFrame;
    /// Routines that wait for another: they go on as soon as it finishes, or in the next routine phase if it is
    /// stopped.
    Queue joining;
};

} // namespace palq
