#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace palq {

class NetworkAd;

namespace ui {
class Image;
class Label;
} // namespace ui

/// Draws AdMob's current native ad each time it is shown.
class AdMobNativeAd : public Component {
public:
    // Set by the scene.
    Ref<ui::Image> AdIconTexture;
    Ref<ui::Image> AdChoiceTexture;
    std::vector<Ref<ui::Image>> AdImageTextures;
    Ref<ui::Label> HeadlineText;
    Ref<ui::Label> BodyText;
    Ref<ui::Label> AdvertiserText;
    Ref<SceneObject> CallToAction;
    Ref<ui::Label> CallToActionText;
    Ref<SceneObject> Loading;
    Ref<SceneObject> Content;

private:
    void OnCreate() override { Content->SetActive(false); }
    void OnEnable() override;
    void Draw(NetworkAd& ad) const;
};

} // namespace palq
