/*
 * Turns presses into clicks, from the touch pad's events or, on an object without a collider, from
 * pointer events of its own. Sink opens a press by setting pDown; Click or PressEnded closes it,
 * whichever comes first, so a press yields at most one click.
 */
#include "toolkit/touch/SceneButton.hpp"

namespace palq::toolkit {

void SceneButton::PressEnded() {
    if (std::exchange(pDown, false)) {
        // Sink has already flipped a fixed button, so a press taken back flips it again; another
        // button only gets its sprite back.
        Show(canFixed ? !pressed : pressed);
    }
}

void SceneButton::OnStart() {
    spriteRenderer = Object().Get<SpriteRenderer>();
    PointerDownEvent.Add({this, &SceneButton::Sink});
    PointerUpEvent.Add({this, &SceneButton::Click});
}

void SceneButton::Sink() {
    if (!interactable) {
        return;
    }
    pDown = true;
    if (canFixed) {
        pressed = !pressed;
    }
    if (spriteRenderer && pressedSprite) {
        spriteRenderer->Sprite = pressedSprite;
    }
}

void SceneButton::Click() {
    if (!interactable || !pDown) {
        return;
    }
    pDown = false;
    Show(canFixed && pressed);
    clickEvent();
    clickEventAction(*this);
}

void SceneButton::Show(bool isPressed) {
    pressed = isPressed;
    if (spriteRenderer && normalSprite && pressedSprite) {
        spriteRenderer->Sprite = pressed ? pressedSprite : normalSprite;
    }
}

bool SceneButton::HearsAsWidget(const PointerEvent& event) const {
    return event.button == PointerButton::Left && !Object().Get<Collider>();
}

void SceneButton::OnPointerDown(const PointerEvent& event) {
    if (HearsAsWidget(event)) {
        Sink();
    }
}

void SceneButton::OnPointerUp(const PointerEvent& event) {
    if (HearsAsWidget(event)) {
        if (event.hit && event.hit->IsUnder(Object())) {
            Click();
        }
        // After a click pDown is false and this does nothing; after a release elsewhere it takes
        // the press back.
        PressEnded();
    }
}

void SceneButton::OnPointerCancel(const PointerEvent& event) {
    if (HearsAsWidget(event)) {
        PressEnded();
    }
}

} // namespace palq::toolkit
