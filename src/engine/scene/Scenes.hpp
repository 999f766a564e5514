#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.hpp"

namespace palq {

enum class LoadMode {
    /// Unloads every other scene; persistent objects stay.
    Single,
    Additive
};

/// The scenes of the application. Loads and unloads take effect at the end of the frame, in the order asked.
class Scenes {
public:
    /// Makes a scene known. Its builder adds the scene's objects as children of the root that it is given; they are
    /// created together, in the order of the tree, when it has returned. Its index is the count of those before it.
    static void Register(std::string name, ObjectBuilder build);
    /// These throw for a scene that is not known.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Load(int index, LoadMode mode = LoadMode::Single);
    static void Unload(std::string_view name);

    static int Count();
    /// -1 for a scene that is not known.
    static int IndexOf(std::string_view name);
    static bool IsLoaded(std::string_view name);
    /// The scene last loaded as the only one: "" and -1 before the first.
    static std::string ActiveName();
    static int ActiveIndex();

    /// Moves an object out of its scene, so that it outlives every load.
    static void MakePersistent(SceneObject& object);
    /// The parent of what lives outside the game, such as a service's sheet, and runs on while the game is paused.
    static SceneObject& Overlay();

    /// The root of each loaded scene, then that of the persistent objects, then the overlay.
    static std::vector<Ref<SceneObject>> Roots();

    /// The first T on an active object of any scene; empty when there is none. Slow: keep what it finds.
    template <class T>
    static Ref<T> Find(IncludeInactive inactive = IncludeInactive::No) {
        for (const Ref<SceneObject>& root : Roots()) {
            if (Ref<T> found = root->GetInChildren<T>(inactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(IncludeInactive inactive = IncludeInactive::No) {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& root : Roots()) {
            const auto found = root->GetAllInChildren<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }
};

} // namespace palq
