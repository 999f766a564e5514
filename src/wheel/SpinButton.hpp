#pragma once

#include "engine/render/Camera.hpp"

namespace palq::wheel {

/// A sprite with a collider that watches the mouse for itself, and flashes when it is pressed.
class SpinButton : public Component {
public:
    CallbackList<> clickEvent;
    bool interactable = true;
    /// The one that shows it, when it is left empty.
    Ref<Camera> cam;

    void OnClickEvent();

private:
    void OnFrame() override;
};

} // namespace palq::wheel
