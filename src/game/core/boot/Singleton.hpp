#pragma once

#include "engine/core/Log.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/core/boot/PersistentObjects.hpp"

namespace palq {

/// The base of a component class T that has a single live instance.
template <class T>
class Singleton : public Component {
public:
    /// The T of the loaded scenes, or a new one on a persistent object when they have none.
    static T& Instance() {
        if (!instance) {
            instance = Scenes::Find<T>();
        }
        if (!instance) {
            SceneObject& object = SceneObject::Create(TypeName(typeid(T)));
            instance = object.Add<T>();
            PersistentObjects::DontDestory(object);
        }
        return *instance;
    }

protected:
    static void ResetInstance() {
        Log::Debug("Singleton instance reset");
        instance = nullptr;
    }

private:
    // Only T derives from it.
    Singleton() = default;
    friend T;

    static inline Ref<T> instance;
};

} // namespace palq
