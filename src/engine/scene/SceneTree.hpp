#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace palq {

/// Owns every scene object and calls the components' hooks in their phases of the frame. Only the engine uses it.
class SceneTree {
public:
    SceneTree();

    SceneObject& ActiveRoot();
    SceneObject& PersistentRoot() { return *persistent; }
    SceneObject& OverlayRoot() { return *overlay; }
    SceneObject& PrototypeRoot() { return *prototypes; }
    std::vector<Ref<SceneObject>> Roots() const;

    void LoadLater(std::string name, ObjectBuilder build, bool alone);
    void UnloadLater(std::string name);
    void DestroyLater(SceneObject& object, float afterSeconds);
    void Remove(Component& component);
    /// Enters a component in the lists of the hooks that it overrides, or takes it out.
    void FollowLiveness(Component& component);

    void RunStarts();
    void RunFixedStep() { Run(fixedStepping, &Component::OnFixedStep, "OnFixedStep"); }
    void RunFrame() { Run(framing, &Component::OnFrame, "OnFrame"); }
    /// Carries out the destructions that are due, then the scene loads and unloads.
    void ApplyChanges();
    void NotifyPause(bool paused);
    void NotifyQuit();
    void DestroyEverything();

private:
    using Root = std::unique_ptr<SceneObject>;

    struct SceneChange {
        std::string name;
        /// Empty for an unload.
        ObjectBuilder build;
        bool alone = false;
    };

    struct Doom {
        Ref<SceneObject> object;
        Moment since;
        float seconds;
    };

    static Root MakeRoot(std::string name, bool active = true);
    std::vector<Ref<Component>> LiveGameComponents() const;
    void Run(std::vector<Component*>& list, Component::InheritedHook hook, const char* hookName);
    void Apply(const SceneChange& change);
    void DestroyDoomed();
    void DestroyScene(std::size_t index);
    void Retire(SceneObject& object);
    static void Release(SceneObject& object);
    static void Release(Component& component);

    /// The first is the active scene.
    std::vector<Root> scenes;
    Root persistent;
    Root overlay;
    Root prototypes;

    std::vector<Ref<Component>> starting;
    /// A component that leaves one of these during a walk leaves a null behind.
    std::vector<Component*> fixedStepping;
    std::vector<Component*> framing;

    std::vector<SceneChange> sceneChanges;
    std::vector<Doom> doomed;
    std::vector<std::unique_ptr<Component>> removed;
};

} // namespace palq
