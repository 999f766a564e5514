/*
 * Lends out scene objects and takes them back by switching them off, so that one instance can
 * serve many times. The pools keep their references while objects are out, and the active flag
 * alone tells which are free. CreatePool can fill a pool ahead of need, but GetObject also makes a
 * missing pool and grows a used-up one.
 */
#include "game/match/board/ObjectPoolSystem.hpp"

#include <algorithm>

#include "engine/motion/Tween.hpp"
#include "game/match/board/Board.hpp"

namespace palq {
namespace {

void Free(SceneObject& object) {
    if (object.IsActive()) {
        Tween::KillAll(object);
        object.SetActive(false);
    }
}

} // namespace

void ObjectPoolSystem::OnCreate() {
    Instance = this;
}

bool ObjectPoolSystem::CreatePool(const Template& source, int initialPoolSize) {
    if (!source || objectPools.contains(source)) {
        return false;
    }
    // Indexing adds the entry even for a size of 0, so a second call for the same template returns
    // false.
    Pool& pool = objectPools[source];
    for (int count = 0; count < initialPoolSize; ++count) {
        Grow(pool, source);
    }
    return true;
}

SceneObject& ObjectPoolSystem::Grow(Pool& pool, const Template& source) {
    SceneObject& object = source.Instantiate(Object());
    // Put to sleep at once, so that GetObject can set the parent before it wakes the object.
    Free(object);
    pool.emplace_back(object);
    return object;
}

SceneObject& ObjectPoolSystem::GetObject(const Template& source, Ref<SceneObject> parent) {
    Pool& pool = objectPools[source];
    const auto free =
        std::ranges::find_if(pool, [](const Ref<SceneObject>& object) { return object && !object->IsActive(); });
    SceneObject& object = free != pool.end() ? **free : Grow(pool, source);
    object.SetParent(std::move(parent), Keep::LocalPlace);
    object.SetActive(true);
    return object;
}

void ObjectPoolSystem::Restore(SceneObject& object) {
    Free(object);
    object.SetParent(Object(), Keep::LocalPlace);
}

void ObjectPoolSystem::RestoreObj(const Template& source) {
    // Indexing here would leave an empty pool behind for an unknown template, and a later
    // CreatePool would then refuse it.
    if (const auto found = objectPools.find(source); found != objectPools.end()) {
        for (const Ref<SceneObject>& object : found->second) {
            if (object) {
                Restore(*object);
            }
        }
    }
}

void ObjectPoolSystem::RestoreAll() {
    for (auto& [source, pool] : objectPools) {
        // Empty references must go first, since the code below dereferences the front and the rest
        // without a test.
        std::erase(pool, nullptr);
        if (pool.empty() || pool.front()->Get<Board>()) {
            continue;
        }
        for (const Ref<SceneObject>& object : pool) {
            Free(*object);
        }
    }
}

std::vector<Ref<SceneObject>> ObjectPoolSystem::Instances() const {
    std::vector<Ref<SceneObject>> all;
    for (const auto& [source, pool] : objectPools) {
        std::ranges::copy_if(pool, std::back_inserter(all),
                             [](const Ref<SceneObject>& object) { return bool(object); });
    }
    return all;
}

} // namespace palq
