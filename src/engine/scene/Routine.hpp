#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.hpp"

namespace palq {

struct RoutineState;

/// Waits for the next frame.
struct NextFrame {};

/// Waits until this frame has been drawn; from that phase, until the next one has.
struct EndOfFrame {};

/// Waits for the next fixed step.
struct NextFixedStep {};

/// Waits that long in game time: one frame at least, and nothing is carried over to the next wait.
struct Seconds {
    explicit Seconds(float length) : seconds(length) {}
    float seconds;
};

/// Waits until the condition holds. It is tested once a frame, when routines resume.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

/// Refers to a routine that has been started. Awaiting it waits for that routine's end, one frame at least.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> started) : state(std::move(started)) {}

    bool IsRunning() const;
    /// Safe on a routine that has ended, and from inside: it then goes on as far as its next wait.
    void Stop() const;

private:
    friend class Routine;

    std::weak_ptr<RoutineState> state;
};

/// A coroutine that a component runs over several frames (see Component::StartRoutine). It takes its arguments by
/// value, and is never a capturing lambda. One that is a method ends when its object is gone, whoever owns it.
///
/// Awaiting a Routine starts it under the same owner and waits for its end, one frame at least; it is stopped with
/// the routine that waits.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        promise_type() = default;
        template <class Self, class... Rest>
            requires std::derived_from<std::remove_cvref_t<Self>, Referable>
        explicit promise_type(Self&& self, Rest&&...) : receiver(self) {}

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(NextFixedStep);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(Until wait);
        std::suspend_always await_transform(const RoutineHandle& other);
        std::suspend_always await_transform(Routine inner);

    private:
        friend class Scheduler;

        RoutineState* state = nullptr;
        Lifetime receiver;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine) {
            coroutine.destroy();
        }
    }

private:
    friend class Scheduler;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine created) : coroutine(created) {}

    Coroutine coroutine;
};

} // namespace palq
