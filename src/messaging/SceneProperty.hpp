#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.hpp"

namespace palq {

/// One scene: what builds it, and the path under which it is loaded.
struct SceneAssetProperty {
    ObjectBuilder Asset;
    std::string Path;
};

/// A named group of scenes that are loaded together, in order.
struct SceneProperty {
    std::string Name;
    /// A note for whoever packages the game; nothing reads it in a run.
    bool IncludeBuild = false;
    std::vector<SceneAssetProperty> LayerScenes;

    SceneProperty Clone() const { return {.Name = Name, .LayerScenes = LayerScenes}; }
};

struct LevelNameProperty {
    std::string Value;
    std::string ApplicationID;
};

/// The names from the top of its scene down to the object: "/A/B/C".
inline std::string GetPath(const SceneObject& object) {
    return object.Path();
}

} // namespace palq
