/*
 * Holds the actions behind a scene's buttons, which open addresses, show windows through
 * PopUpsController or flip a toggle, and a component that gives a stage its camera.
 */
#include "toolkit/windows/WindowButtons.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/desktop/Desktop.hpp"
#include "toolkit/windows/PopUpsController.hpp"

namespace palq::toolkit {
namespace {

void Open(const std::string& url) {
    if (!url.empty()) {
        Desktop::OpenUrl(url);
    }
}

} // namespace

void OpenURLButton::Click() const {
    Open(URL);
}

void SupportButton::Click() const {
    Open(SUPPORT_URL);
}

void RateUsButton::Click() const {
    Open(ANDROID_RATE_URL);
}

// Doesn't raise clickEvent. OnPointerDown calls this first and raises the event afterwards, so its
// listeners read the new state from IsOn.
void ToggleButton::SetOnWithoutNotify(bool on) {
    isOn = on;
    Refresh();
}

void ToggleButton::Refresh() {
    if (!image) {
        image = Object().Get<ui::Image>();
    }
    if (image) {
        image->Sprite = isOn ? onSprite : offSprite;
    }
    if (onOffText) {
        onOffText->Text = isOn ? onText : offText;
    }
}

void ToggleButton::OnPointerDown(const PointerEvent& /*event*/) {
    SetOnWithoutNotify(!isOn);
    clickEvent();
}

void ShowGuiPopUp::ShowPopUp(const Template& window) const {
    PopUpsController::CreateWindow(window);
}

void ShowRandomGuiPopUp::ShowRandomPopUp() const {
    if (!popUps.empty()) {
        PopUpsController::CreateWindow(Random::Pick(popUps));
    }
}

// Looks again each frame for whatever is still empty, so the camera or the stage may turn up late.
// A stage that already has a camera keeps it.
void CanvasSetCam::OnFrame() {
    if (!cam) {
        cam = Camera::Main();
    }
    if (!c) {
        c = Object().Get<Stage>();
    }
    if (!cam || !c) {
        Log::Debug("Camera not set to canvas, canvas component not found");
    } else if (!c->Camera) {
        c->Camera = cam;
        Log::Debug("Camera set complete");
    }
}

} // namespace palq::toolkit
