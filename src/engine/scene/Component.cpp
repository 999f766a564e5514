/*
 * Turns changes of a component's own flag and of its object's activity into hook calls.
 * FollowActivity works out the state that the flags ask for, SetLive acts only on a difference,
 * and Retire ends both for good. Routines and delayed calls share one task list and are told apart
 * by what they wait for.
 */
#include "engine/scene/Component.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Scheduler.hpp"

namespace palq {
namespace {

bool IsCall(const RoutineState& task) {
    return task.wait == RoutineState::Wait::Call;
}

} // namespace

std::string Component::Describe() const {
    return TypeName(typeid(*this)) + " on " + Object().Path();
}

void Component::SetEnabled(bool enabled) {
    componentEnabled = enabled;
    // Before it is attached, only the flag is stored; Attach calls FollowActivity later.
    if (componentObject) {
        FollowActivity();
    }
}

void Component::Remove() {
    PerRun<SceneTree>().Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return PerRun<Scheduler>().Start(*this, std::move(routine));
}

template <class Test>
void Component::StopTasks(Test test) {
    // Stopping one can stop others, so the search begins afresh each time.
    const auto find = [&] { return std::ranges::find_if(componentTasks, [&](auto* task) { return test(*task); }); };
    // Relies on Scheduler::Stop taking the task off the list, or the same one would be found
    // forever.
    for (auto found = find(); found != componentTasks.end(); found = find()) {
        Scheduler::Stop(**found);
    }
}

void Component::StopAllRoutines() {
    StopTasks(std::not_fn(IsCall));
}

void Component::CallAfter(float seconds, Callback<> call) {
    PerRun<Scheduler>().Schedule(*this, std::move(call), seconds, 0);
}

void Component::CallRepeatedly(float firstAfterSeconds, float periodSeconds, Callback<> call) {
    PerRun<Scheduler>().Schedule(*this, std::move(call), firstAfterSeconds, periodSeconds);
}

void Component::CancelCall(const Callback<>& call) {
    StopTasks([&](const RoutineState& task) { return IsCall(task) && task.call == call; });
}

void Component::CancelAllCalls() {
    StopTasks(IsCall);
}

// A hook may change the activity again, so each step looks at the flags anew.
void Component::FollowActivity() {
    if (componentRetired) {
        return;
    }
    if (!componentCreated && Object().IsActiveInScene()) {
        // Set before the hook: an OnCreate that changes the activity comes back into
        // FollowActivity and must not be called twice.
        componentCreated = true;
        CallHook(&Component::OnCreate, "OnCreate");
    }
    SetLive(componentEnabled && !componentRetired && Object().IsActiveInScene());
}

void Component::SetLive(bool live) {
    if (live == componentLive) {
        return;
    }
    // Stored before the hook, so that an OnEnable that calls SetEnabled(false) gets its OnDisable
    // at once, nested inside it.
    componentLive = live;
    if (componentHooks != 0) {
        PerRun<SceneTree>().FollowLiveness(*this);
    }
    live ? CallHook(&Component::OnEnable, "OnEnable") : CallHook(&Component::OnDisable, "OnDisable");
}

void Component::Retire() {
    // From here on FollowActivity returns early, so no hook can make the component live again;
    // that is also why SetLive is called directly.
    if (std::exchange(componentRetired, true)) {
        return;
    }
    SetLive(false);
    if (componentCreated) {
        CallHook(&Component::OnDestroy, "OnDestroy");
    }
}

void Component::CallHook(InheritedHook hook, const char* hookName) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{} of {}: {}", hookName, Describe(), error.what());
    }
}

} // namespace palq
