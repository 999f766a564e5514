#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace palq {

/// Keeps every object of a match that comes and goes. An instance is free exactly while it is inactive. It keeps its
/// local place from use to use, and the tweens that target it end when it comes back.
class ObjectPoolSystem : public Component {
public:
    static inline Ref<ObjectPoolSystem> Instance;

    /// False when the template is empty or has a pool already.
    bool CreatePool(const Template& source, int initialPoolSize);

    /// The earliest free instance, or a new one. It has its parent by the time it is activated.
    SceneObject& GetObject(const Template& source, Ref<SceneObject> parent);
    template <class T>
    T& GetObject(const Template& source, Ref<SceneObject> parent) {
        return *GetObject(source, std::move(parent)).Get<T>();
    }

    /// Harmless on an object that is back already.
    void Restore(SceneObject& object);
    void RestoreObj(const Template& source);
    /// Frees everything but the cells, and leaves the parents as they are.
    void RestoreAll();
    /// Every instance that the pools hold, in use or free.
    std::vector<Ref<SceneObject>> Instances() const;

private:
    using Pool = std::vector<Ref<SceneObject>>;

    void OnCreate() override;

    SceneObject& Grow(Pool& pool, const Template& source);

    std::map<Template, Pool> objectPools;
};

} // namespace palq
