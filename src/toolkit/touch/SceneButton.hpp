#pragma once

#include "engine/input/PointerHandler.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "toolkit/touch/TouchPadMessageTarget.hpp"

namespace palq::toolkit {

/// Makes a button of the sprite on its object. In the world it needs a collider there, and a touch pad in the scene;
/// among widgets, a ui::Widget in their place.
class SceneButton : public TouchPadMessageTarget, public PointerHandler {
public:
    Sprite normalSprite;
    Sprite pressedSprite;
    /// Each click leaves it pressed or released, in turn.
    bool canFixed = false;
    bool interactable = true;
    CallbackList<> clickEvent;
    CallbackList<SceneButton&> clickEventAction;

    bool Pressed() const { return pressed; }
    void Release() { Show(false); }
    void SetPressed() { Show(true); }

    /// Takes back a press that has not become a click.
    void PressEnded() override;

private:
    void OnStart() override;
    void Sink();
    void Click();
    void Show(bool isPressed);

    bool HearsAsWidget(const PointerEvent& event) const;
    bool TakesTaps() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel(const PointerEvent& event) override;

    Ref<SpriteRenderer> spriteRenderer;
    bool pDown = false;
    bool pressed = false;
};

} // namespace palq::toolkit
