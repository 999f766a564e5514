/*
 * Holds the roots of the object tree and takes components from their start through their steps to
 * their end. FollowLiveness fills the lists that RunStarts and Run walk. Scene loads, unloads and
 * timed destructions are queued and wait for ApplyChanges, so the tree isn't torn down under a
 * running hook. Destruction has a fixed order: Retire disables and tells the components, Release
 * ends their tasks and marks them gone, and then the memory is let go.
 */
#include "engine/scene/SceneTree.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace palq {

SceneTree::SceneTree()
    : persistent(MakeRoot("(persistent)")),
      overlay(MakeRoot("(overlay)")),
      prototypes(MakeRoot("(prototypes)", false)) {
    overlay->clock = &Time::SystemClock();
}

SceneTree::Root SceneTree::MakeRoot(std::string name, bool active) {
    Root root(new SceneObject(std::move(name)));
    // A root has no parent to take its activity from, so both flags are set by hand.
    root->active = root->activeInScene = active;
    return root;
}

SceneObject& SceneTree::ActiveRoot() {
    // An unnamed scene is made on demand, so there is a front to return. The reference is to the
    // object and not to its slot, so it holds when the vector grows.
    if (scenes.empty()) {
        scenes.push_back(MakeRoot(""));
    }
    return *scenes.front();
}

std::vector<Ref<SceneObject>> SceneTree::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    // Two more for the persistent and overlay roots. The prototypes are left out, so a search
    // through the roots does not meet them.
    roots.reserve(scenes.size() + 2);
    for (const Root& scene : scenes) {
        roots.emplace_back(scene.get());
    }
    roots.emplace_back(persistent.get());
    roots.emplace_back(overlay.get());
    return roots;
}

void SceneTree::LoadLater(std::string name, ObjectBuilder build, bool alone) {
    sceneChanges.push_back({std::move(name), std::move(build), alone});
}

void SceneTree::UnloadLater(std::string name) {
    // The missing builder is what tells Apply that this is an unload.
    sceneChanges.push_back({std::move(name)});
}

void SceneTree::DestroyLater(SceneObject& object, float afterSeconds) {
    doomed.push_back({object, Moment(object.OwnClock()), afterSeconds});
}

void SceneTree::Remove(Component& component) {
    if (component.componentRetired) {
        return;
    }
    component.Retire();
    Release(component);
    auto& siblings = component.Object().components;
    // Looked up only now, as the hooks run by Retire may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Kept until the end of ApplyChanges and not freed here, since the caller may be one of the
    // component's own hooks.
    removed.push_back(std::move(*place));
    siblings.erase(place);
}

void SceneTree::FollowLiveness(Component& component) {
    // To be called once for each change of liveness: a second call while live would enter the
    // component twice, and one that leaves must be in the list, as the result of the search is not
    // checked. Its place is set to null because erasing it would shift the entries under a walk in
    // Run.
    const auto follow = [&](std::vector<Component*>& list, Component::Hook hook) {
        if (!(component.componentHooks & hook)) {
            return;
        }
        if (component.IsLive()) {
            list.push_back(&component);
        } else {
            *std::ranges::find(list, &component) = nullptr;
        }
    };
    follow(fixedStepping, Component::kFixedStepHook);
    follow(framing, Component::kFrameHook);
    if (component.IsLive() && !component.componentStarted) {
        // Not taken out again when the component is disabled; RunStarts drops such entries, and
        // the second of two for the same component.
        starting.emplace_back(component);
    }
}

// What a start creates is started in the same walk.
void SceneTree::RunStarts() {
    std::size_t kept = 0;
    // The size is read anew on each turn because OnStart may append. Entries whose clock stands
    // still are moved to the front in their order: of A (stopped), B (running) and C (stopped), B
    // starts, A and C take places 0 and 1, and the list is cut to 2.
    for (std::size_t index = 0; index < starting.size(); ++index) { // NOLINT(modernize-loop-convert)
        Component* component = starting[index].Get();
        if (!component || !component->IsLive() || component->componentStarted) {
            continue;
        }
        if (!component->Object().OwnClock().running) {
            starting[kept++] = component;
            continue;
        }
        // Set before the hook, so that another entry for the same component is passed over.
        component->componentStarted = true;
        component->CallHook(&Component::OnStart, "OnStart");
    }
    starting.resize(kept);
}

void SceneTree::Run(std::vector<Component*>& list, Component::InheritedHook hook, const char* hookName) {
    // Fixed beforehand, so a component that goes live during the walk waits for the next one.
    // Nulls are erased only after the walk, when no index depends on them.
    const std::size_t count = list.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = list[index];
        if (component && component->componentStarted && component->Object().OwnClock().running) {
            component->CallHook(hook, hookName);
        }
    }
    std::erase(list, nullptr);
}

void SceneTree::ApplyChanges() {
    // Destructions go on while the game clock is stopped, but scene changes wait for it.
    DestroyDoomed();
    if (Time::GameClock().running) {
        // The queue is emptied before the walk, so a change asked for by a hook or a builder waits
        // for the next call.
        for (const SceneChange& change : std::exchange(sceneChanges, {})) {
            Apply(change);
        }
    }
    removed.clear();
}

void SceneTree::NotifyPause(bool paused) {
    // The list is gathered before the first hook runs. A hook may destroy a later component, hence
    // the test of each Ref.
    for (const Ref<Component>& component : LiveGameComponents()) {
        if (component) {
            Guarded("OnPause", [&] { component->OnPause(paused); });
        }
    }
}

void SceneTree::NotifyQuit() {
    for (const Ref<Component>& component : LiveGameComponents()) {
        if (component) {
            component->CallHook(&Component::OnQuit, "OnQuit");
        }
    }
}

// Every hook fires while all objects can still be read; a hook may even make new ones, which are retired in turn.
void SceneTree::DestroyEverything() {
    for (int pass = 0; pass < 2; ++pass) {
        for (const Ref<SceneObject>& root : Roots()) {
            Retire(*root);
        }
    }
    for (const Ref<SceneObject>& root : Roots()) {
        Release(*root);
    }
    // Prototypes lie under an inactive root outside Roots(), so they are released without being
    // retired.
    Release(*prototypes);
    scenes.clear();
    persistent->children.clear();
    overlay->children.clear();
    prototypes->children.clear();
    removed.clear();
}

std::vector<Ref<Component>> SceneTree::LiveGameComponents() const {
    std::vector<Ref<Component>> live;
    for (const Ref<SceneObject>& root : Roots()) {
        if (root != overlay.get()) {
            std::ranges::copy_if(root->GetAllInChildren<Component>(), std::back_inserter(live),
                                 [](const Ref<Component>& component) { return component->IsLive(); });
        }
    }
    return live;
}

void SceneTree::Apply(const SceneChange& change) {
    // Goes backwards, so that an erased scene does not shift those still to be looked at. An
    // unload takes all scenes of that name: from A, B, A, unloading A removes index 2, then 0.
    for (std::size_t index = scenes.size(); index-- > 0;) {
        if (change.alone || (!change.build && scenes[index]->Name() == change.name)) {
            DestroyScene(index);
        }
    }
    if (!change.build) {
        return;
    }
    const auto place = change.alone ? scenes.begin() : scenes.end();
    // Inactive while it is built, so the hooks wait for SetActive, when the whole scene is there.
    SceneObject& root = **scenes.insert(place, MakeRoot(change.name, false));
    Guarded("Building the scene " + change.name, [&] { change.build(root); });
    root.SetActive(true);
    // Also what the tests of the real window wait for.
    Log::Debug("Loaded the scene {}", change.name);
}

void SceneTree::DestroyDoomed() {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < doomed.size(); ++index) { // NOLINT(modernize-loop-convert)
        // A copy, as hooks run by Retire may add to the list and move its elements. What they add
        // with no delay is destroyed in this same walk.
        const Doom doom = doomed[index];
        SceneObject* object = doom.object.Get();
        // Drops objects that are already gone, and roots, which have no parent to leave.
        if (!object || !object->parent) {
            continue;
        }
        if (doom.seconds > 0 && !doom.since.HasPassed(doom.seconds)) {
            doomed[kept++] = doom;
            continue;
        }
        Retire(*object);
        Release(*object);
        // Must come last: Release marks an object gone only while it still has a parent.
        object->LeaveParent();
    }
    doomed.erase(doomed.begin() + static_cast<std::ptrdiff_t>(kept), doomed.end());
}

void SceneTree::DestroyScene(std::size_t index) {
    SceneObject* root = scenes[index].get();
    Retire(*root);
    Release(*root);
    std::erase_if(scenes, [&](const Root& scene) { return scene.get() == root; });
}

// First all are disabled and then all are told of their end, while every Ref among them can still be followed.
void SceneTree::Retire(SceneObject& object) {
    object.heldInactive = true;
    object.RefreshActivity();
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(IncludeInactive::Yes)) {
        // An earlier hook in this walk may have removed the component or moved its object
        // elsewhere.
        if (component && component->Object().IsUnder(object)) {
            component->Retire();
        }
    }
}

void SceneTree::Release(SceneObject& object) {
    for (const auto& component : object.components) {
        Release(*component);
    }
    for (const auto& child : object.children) {
        Release(*child);
    }
    if (object.parent) {
        object.MarkGone();
    }
}

void SceneTree::Release(Component& component) {
    component.componentRetired = true;
    // Tasks point to their owner with a bare pointer, so they must end before the component is
    // freed.
    component.StopAllRoutines();
    component.CancelAllCalls();
    component.MarkGone();
}

} // namespace palq
