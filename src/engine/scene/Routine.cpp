/*
 * Each co_await in a routine lands in an await_transform here, which records in the shared
 * RoutineState what is waited for and then suspends. A stopped routine may still reach these,
 * since a stop from inside lets it run on to its next wait.
 */
#include "engine/scene/Routine.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Scheduler.hpp"

namespace palq {

using Wait = RoutineState::Wait;

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) {
        Scheduler::Stop(*routine);
    }
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to read its message. Once this returns, the coroutine goes to its final
        // suspension, so a failed routine ends like a finished one.
        throw;
    } catch (const std::exception& error) {
        Log::Error("A routine of {}: {}", state->owner->Describe(), error.what());
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return await_transform(Seconds(0));
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    state->wait = Wait::EndOfFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFixedStep) {
    state->wait = Wait::FixedStep;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    state->wait = Wait::Seconds;
    state->seconds = wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Until wait) {
    state->wait = Wait::Condition;
    state->condition = std::move(wait.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    state->wait = Wait::Routine;
    state->awaited = other.state;
    // Must be reset, as the state is reused from wait to wait and an earlier inner routine may
    // have left it true.
    state->ownsAwaited = false;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    // A routine that was stopped starts nothing more: the inner one is destroyed with the
    // parameter, before its first line.
    if (state->ended) {
        return {};
    }
    const RoutineHandle started = state->owner->StartRoutine(std::move(inner));
    // The inner routine's first stretch may itself have stopped this one.
    if (state->ended) {
        started.Stop();
    }
    await_transform(started);
    // Comes after the call above, which clears it.
    state->ownsAwaited = true;
    return {};
}

} // namespace palq
