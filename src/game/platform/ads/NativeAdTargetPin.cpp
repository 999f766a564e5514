/*
 * Builds a native ad's view ahead of time, hidden and kept across scene loads, and later attaches
 * it to a pin.
 */
#include "game/platform/ads/NativeAdTargetPin.hpp"

#include "engine/scene/Scenes.hpp"
#include "game/core/boot/PersistentObjects.hpp"

namespace palq {

void NativeAdTargetPin::RebuildView(Ref<SceneObject>& view, const Template& viewTemplate) {
    if (view) {
        view->Destroy();
    }
    view = viewTemplate.Instantiate();
    PersistentObjects::DontDestory(*view);
    view->SetActive(false);
}

bool NativeAdTargetPin::ShowView(SceneObject& view) {
    const Ref<NativeAdTargetPin> pin = Scenes::Find<NativeAdTargetPin>();
    view.SetParent(pin ? &pin->Object() : nullptr);
    // Position and scale are relative to the parent, so they are reset after it changes.
    view.SetLocalPosition({});
    view.SetLocalScale(1);
    view.SetActive(true);
    return static_cast<bool>(pin);
}

} // namespace palq
