/*
 * Copies templates and builds sprite objects, then sets their place, parent and drawing order. The
 * first InstantiateTemplate does the copying for the other two template methods, which pass it a
 * destroyTime of 0 and then adjust the copy. The CreateSprite overloads fill in a layer of 0 and a
 * normal blend until the last one builds the object. The template methods can return a null Ref;
 * CreateSprite returns a reference.
 */
#include "toolkit/util/Creator.hpp"

#include "toolkit/util/SmallComponents.hpp"

namespace palq::toolkit {

Ref<SceneObject> Creator::InstantiateTemplate(const Template& source, Ref<SceneObject> parent, Vec3 position,
                                              float destroyTime) {
    if (!source) {
        return nullptr;
    }
    SceneObject& copy = source.Instantiate();
    copy.SetPosition(position);
    if (parent) {
        // Set before SetParent, while the copy is not yet under that parent: a local scale set
        // afterwards would be multiplied by the parent's.
        copy.SetLocalScale(parent->WorldScale());
        copy.SetParent(parent);
    }
    // Zero and negative times leave the copy alive until something else destroys it.
    if (destroyTime > 0) {
        copy.Destroy(destroyTime);
    }
    return copy;
}

Ref<SceneObject> Creator::InstantiateTemplate(const Template& source, Ref<SceneObject> parent, Vec3 position,
                                              int sortingLayer, int sortingOrder) {
    Ref<SceneObject> copy = InstantiateTemplate(source, std::move(parent), position, 0.0f);
    if (copy) {
        for (const Ref<SpriteRenderer>& renderer : copy->GetAllInChildren<SpriteRenderer>()) {
            renderer->SortingLayer = sortingLayer;
            renderer->SortingOrder = sortingOrder;
        }
    }
    return copy;
}

Ref<SceneObject> Creator::InstantiateAnimTemplate(const Template& source, Ref<SceneObject> parent, Vec3 position,
                                                  int sortingOrder, bool destroyAfterPlay,
                                                  Callback<> completeCallback) {
    Ref<SceneObject> copy = InstantiateTemplate(source, std::move(parent), position, 0.0f);
    if (const Ref<SpriteRenderer> renderer = copy ? copy->Get<SpriteRenderer>() : nullptr) {
        renderer->SortingOrder = sortingOrder;
    }
    const Ref<AnimCallBack> ending = copy ? copy->Get<AnimCallBack>() : nullptr;
    if (!ending) {
        // With no copy, or no AnimCallBack on it, no end would be reported, so a caller that waits
        // is answered now.
        completeCallback();
        return copy;
    }
    // Captures by value, since it can run after this call has returned. The copy is told to go
    // before completeCallback is called.
    const auto finish = [=] {
        if (destroyAfterPlay) {
            copy->Destroy();
        }
        completeCallback();
    };
    ending->SetEndCallBack({copy, finish});
    return copy;
}

SpriteRenderer& Creator::CreateSprite(Ref<SceneObject> parent, Sprite sprite, Vec3 position, int sortingOrder) {
    return CreateSprite(std::move(parent), sprite, position, 0, sortingOrder);
}

SpriteRenderer& Creator::CreateSprite(Ref<SceneObject> parent, Sprite sprite, Vec3 position, int sortingLayerID,
                                      int sortingOrder) {
    return CreateSprite(std::move(parent), sprite, Blend::Normal, position, sortingLayerID, sortingOrder);
}

SpriteRenderer& Creator::CreateSprite(Ref<SceneObject> parent, Sprite sprite, Blend material, Vec3 position,
                                      int sortingLayerID, int sortingOrder) {
    SceneObject& object = parent ? parent->AddChild("Sprite") : SceneObject::Create("Sprite");
    object.SetRotation(glm::identity<Quat>());
    object.SetPosition(position);
    auto& renderer = object.Add<SpriteRenderer>(sprite, sortingOrder);
    renderer.SortingLayer = sortingLayerID;
    renderer.Blend = material;
    return renderer;
}

} // namespace palq::toolkit
