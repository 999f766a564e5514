/*
 * Runs routines up to their next wait and files them in the queue for that kind of wait, where Run
 * finds them again once IsDue agrees. Delayed calls share the frame queue. The queues own the
 * states through shared pointers, while the owner's componentTasks holds bare ones, which Stop
 * takes out. A stopped state stays in its queue as ended until a walk drops it.
 */
#include "engine/scene/Scheduler.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

using Wait = RoutineState::Wait;

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Object().IsActiveInScene() || owner.IsGone() || !routine.coroutine) {
        return {};
    }
    const auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->clock = &owner.Object().OwnClock();
    // Taken out of the routine, as from here on Stop destroys the coroutine.
    state->coroutine = std::exchange(routine.coroutine, nullptr);
    state->coroutine.promise().state = state.get();
    // Listed before the first Resume, which runs the routine at once up to its first wait and may
    // already end it.
    owner.componentTasks.push_back(state.get());
    Resume(state);
    return RoutineHandle(state);
}

void Scheduler::Schedule(Component& owner, Callback<> call, float seconds, float period) {
    if (owner.IsGone()) {
        return;
    }
    auto state = std::make_shared<RoutineState>();
    state->wait = Wait::Call;
    state->owner = &owner;
    state->clock = &owner.Object().OwnClock();
    state->since = Moment(*state->clock);
    state->call = std::move(call);
    state->seconds = seconds;
    state->period = period;
    owner.componentTasks.push_back(state.get());
    frame.push_back(std::move(state));
}

void Scheduler::Stop(RoutineState& state) {
    // May be reached twice for one state: a routine stopped by its own code is only marked here,
    // and Resume or IsDue calls again to free the frame once that code has returned.
    if (!state.ended) {
        state.ended = true;
        std::erase(state.owner->componentTasks, &state);
        if (const auto inner = state.awaited.lock(); inner && state.ownsAwaited) {
            Stop(*inner);
        }
    }
    if (state.coroutine && !state.executing) {
        state.condition = nullptr;
        // The handle is cleared before the frame is destroyed, so a Stop caused by the destructors
        // inside it does not destroy it again.
        std::exchange(state.coroutine, nullptr).destroy();
    }
}

void Scheduler::RunFrame() {
    Run(frame);
    // Second, so that a waiter whose routine was stopped in the first walk can go on in this
    // frame.
    Run(joining);
}

// A wait that begins during the walk is appended, and is not looked at until the queue's next turn.
void Scheduler::Run(Queue& queue) {
    const std::size_t count = queue.size();
    for (std::size_t index = 0; index < count; ++index) {
        RoutineState* state = queue[index].get();
        if (!state || !(state->ended || IsDue(*state))) {
            continue;
        }
        // Leaves a null in the queue and keeps the state alive here, even if the code it runs
        // makes the queue grow.
        Entry entry = std::move(queue[index]);
        // Stopped earlier, or just now because its condition threw.
        if (state->ended) {
            continue;
        }
        if (state->wait == Wait::Call) {
            MakeCall(std::move(entry));
        } else {
            Resume(std::move(entry));
        }
    }
    std::erase(queue, nullptr);
}

bool Scheduler::IsDue(RoutineState& state) {
    if (!state.clock->running) {
        return false;
    }
    switch (state.wait) {
    case Wait::Seconds:
    case Wait::Call:
        return state.since.HasPassed(state.seconds);
    case Wait::Routine:
        // A waiter sits out the frame in which its wait began, even if the other routine finishes
        // in it.
        return state.since.ElapsedFrames() > 0 && !RoutineHandle(state.awaited).IsRunning();
    case Wait::Condition:
        break;
    case Wait::FixedStep:
    case Wait::EndOfFrame:
        return true;
    }

    // Due without asking the condition; Resume then stops the routine instead of running it.
    if (state.coroutine.promise().receiver.HasEnded()) {
        return true;
    }
    // Keeps a Stop from within the condition from freeing the function that is being called; the
    // Stop below makes up for it.
    state.executing = true;
    // Stays true when the condition throws, so that Run takes the entry out.
    bool holds = true;
    try {
        holds = state.condition();
    } catch (const std::exception& error) {
        Log::Error("A routine's condition on {}: {}", state.owner->Describe(), error.what());
        Stop(state);
    }
    state.executing = false;
    if (state.ended) {
        Stop(state);
    }
    return holds;
}

void Scheduler::Resume(Entry state) {
    if (state->coroutine.promise().receiver.HasEnded()) {
        Stop(*state);
        return;
    }
    state->awaited.reset();
    state->executing = true;
    state->coroutine.resume();
    state->executing = false;

    // Asked before Stop, which destroys the coroutine.
    const bool finished = state->coroutine.done();
    if (finished || state->ended) {
        Stop(*state);
        if (finished) {
            ResumeWaitersOf(*state);
        }
        return;
    }
    state->since = Moment(*state->clock);
    QueueOf(*state).push_back(std::move(state));
}

void Scheduler::MakeCall(Entry state) {
    // A repeat is queued before the call is made, so that the call can cancel it and an exception
    // does not end it. The period counts from now and lateness is not made up: with a period of 1,
    // a call made at 1.02 is next due at 2.02.
    if (state->period > 0) {
        state->since = Moment(*state->clock);
        state->seconds = state->period;
        frame.push_back(state);
    } else {
        Stop(*state);
    }
    try {
        state->call();
    } catch (const std::exception& error) {
        Log::Error("A delayed call of {}: {}", state->owner->Describe(), error.what());
    }
}

void Scheduler::ResumeWaitersOf(const RoutineState& finished) {
    // Resumed waiters may wait again and be appended; those are not looked at here. The nulls left
    // behind are erased by Run.
    const std::size_t count = joining.size();
    for (std::size_t index = 0; index < count; ++index) {
        RoutineState* waiter = joining[index].get();
        if (waiter && !waiter->ended && waiter->awaited.lock().get() == &finished && IsDue(*waiter)) {
            Resume(std::move(joining[index]));
        }
    }
}

Scheduler::Queue& Scheduler::QueueOf(const RoutineState& state) {
    switch (state.wait) {
    case Wait::FixedStep:
        return fixedStep;
    case Wait::EndOfFrame:
        return endOfFrame;
    case Wait::Routine:
        return joining;
    default:
        return frame;
    }
}

} // namespace palq
