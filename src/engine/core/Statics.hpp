#pragma once

#include <functional>
#include <utility>

namespace palq {

/// The one registry through which all static state returns to its start, so that a process can run the application
/// again and again.
class Statics {
public:
    /// Has `reset` called after every run.
    static void AfterEveryRun(std::function<void()> reset);
    /// Has `drop` called after this run; the last registered is called first.
    static void AfterThisRun(void (*drop)());
    static void Reset();
};

/// A static variable that takes its start value again after every run: `static inline Static<int> Count;`.
/// A static Ref needs none of this, as it empties by itself.
template <class T>
class Static {
public:
    explicit Static(T initial = T()) : value(initial) {
        Statics::AfterEveryRun([this, initial] { value = initial; });
    }
    Static(const Static&) = delete;

    Static& operator=(T newValue) {
        value = std::move(newValue);
        return *this;
    }
    Static& operator=(const Static& other) { return *this = other.value; } // NOLINT(bugprone-unhandled-self-assignment)
    T& operator+=(const T& amount) { return value += amount; }
    T& operator-=(const T& amount) { return value -= amount; }

    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value;
};

/// The T of this run: made on first use, and destroyed after the scenes and assets when the run ends.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        Statics::AfterThisRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace palq
