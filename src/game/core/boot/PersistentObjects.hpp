#pragma once

#include "engine/scene/SceneObject.hpp"

namespace palq {

/// The objects that the application loader clears away before it loads an application.
class PersistentObjects {
public:
    /// Lists the object without changing how long it lives.
    static void Register(SceneObject& object);
    /// Lists the object and keeps it across scene loads.
    static void DontDestory(SceneObject& object);
    /// Destroys every listed object that still exists.
    static void DestoryAll();
};

} // namespace palq
