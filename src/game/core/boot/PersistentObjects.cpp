/*
 * Keeps one shared list of objects, so that all of them can be destroyed together.
 */
#include "game/core/boot/PersistentObjects.hpp"

#include <vector>

#include "engine/core/Statics.hpp"
#include "engine/scene/Scenes.hpp"

namespace palq {
namespace {

Static<std::vector<Ref<SceneObject>>> listed;

} // namespace

void PersistentObjects::Register(SceneObject& object) {
    listed->emplace_back(object);
}

void PersistentObjects::DontDestory(SceneObject& object) {
    Scenes::MakePersistent(object);
    Register(object);
}

void PersistentObjects::DestoryAll() {
    for (const Ref<SceneObject>& object : *listed) {
        // Entries are never taken off the list, so some may refer to objects that are already
        // gone.
        if (object) {
            object->Destroy();
        }
    }
}

} // namespace palq
