#pragma once

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Template.hpp"

namespace palq::toolkit {

/// Makes objects at a place in the world, as large as their parent if they have one. Of an empty template it makes
/// nothing.
struct Creator {
    /// A positive `destroyTime` has it destroyed after that many seconds.
    static Ref<SceneObject> InstantiateTemplate(const Template& source, Ref<SceneObject> parent, Vec3 position,
                                                float destroyTime);
    /// Sorts all of its sprites.
    static Ref<SceneObject> InstantiateTemplate(const Template& source, Ref<SceneObject> parent, Vec3 position,
                                                int sortingLayer, int sortingOrder);
    /// Completes when the copy's AnimCallBack is called, or at once when it has none.
    static Ref<SceneObject> InstantiateAnimTemplate(const Template& source, Ref<SceneObject> parent, Vec3 position,
                                                    int sortingOrder, bool destroyAfterPlay,
                                                    Callback<> completeCallback);

    static SpriteRenderer& CreateSprite(Ref<SceneObject> parent, Sprite sprite, Vec3 position, int sortingOrder = 0);
    static SpriteRenderer& CreateSprite(Ref<SceneObject> parent, Sprite sprite, Vec3 position, int sortingLayerID,
                                        int sortingOrder);
    static SpriteRenderer& CreateSprite(Ref<SceneObject> parent, Sprite sprite, Blend material, Vec3 position,
                                        int sortingLayerID, int sortingOrder);
};

} // namespace palq::toolkit
