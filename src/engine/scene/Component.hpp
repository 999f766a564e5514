#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/Callback.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/SceneObject.hpp"

namespace palq {

/// A piece of behaviour on a scene object, driven by the engine through the hooks below. Its constructor only sets
/// fields: it has no object yet.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *componentObject; }
    /// Its class and its object's path, for the log.
    std::string Describe() const;

    bool IsEnabled() const { return componentEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene: between OnEnable and OnDisable.
    bool IsLive() const { return componentLive; }
    /// Takes it off its object at once. Its memory stays until the end of the frame.
    void Remove();

    /// Runs the routine at once, up to its first wait; none of it when the object is not active in the scene.
    /// Deactivating the object stops it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls go on while the object is inactive.
    void CallAfter(float seconds, Callback<> call);
    void CallRepeatedly(float firstAfterSeconds, float periodSeconds, Callback<> call);
    void CancelCall(const Callback<>& call);
    void CancelAllCalls();

protected:
    /// Once, when its object first becomes active in the scene, even if the component is not enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while live, after the creations of its frame and before its first OnFixedStep or OnFrame.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// When the game is paused, and again when it resumes.
    virtual void OnPause(bool /*paused*/) {}
    /// When the application is about to end, before anything is destroyed.
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class SceneTree;
    friend class Scheduler;

    enum Hook : unsigned { kStartHook = 1, kFixedStepHook = 2, kFrameHook = 4 };
    using InheritedHook = void (Component::*)();

    /// The hooks that T overrides, so that a component without them costs nothing in a frame.
    template <class T>
    static constexpr unsigned HooksOf() {
        const bool start = !requires { requires std::same_as<decltype(&T::OnStart), InheritedHook>; };
        const bool fixedStep = !requires { requires std::same_as<decltype(&T::OnFixedStep), InheritedHook>; };
        const bool frame = !requires { requires std::same_as<decltype(&T::OnFrame), InheritedHook>; };
        return (start ? kStartHook : 0U) | (fixedStep ? kFixedStepHook : 0U) | (frame ? kFrameHook : 0U);
    }

    void FollowActivity();
    void SetLive(bool live);
    void Retire();
    void CallHook(InheritedHook hook, const char* hookName);
    template <class Test>
    void StopTasks(Test test);

    // Prefixed, so that they never collide with a name in one of the hundreds of derived classes.
    SceneObject* componentObject = nullptr;
    std::vector<RoutineState*> componentTasks;
    unsigned componentHooks = 0;
    bool componentEnabled = true;
    bool componentCreated = false;
    bool componentLive = false;
    bool componentStarted = false;
    bool componentRetired = false;
};

} // namespace palq
