/*
 * Takes a window from shown to closed, with the GuiFader_v2 on its object playing the animations.
 * ShowWindow fills in the contents and starts the entrance, which ends in EndOpening; CloseWindow
 * turns the controls off and starts the exit, which ends in EndClosing. The open and close flags
 * are set by the first call and not reset, so later calls do nothing.
 */
#include "toolkit/windows/PopUpsController.hpp"

#include "engine/core/Log.hpp"
#include "toolkit/sound/SoundMaster.hpp"
#include "toolkit/tween/TweenExt.hpp"
#include "toolkit/windows/ControlActivity.hpp"
#include "toolkit/windows/GuiController.hpp"
#include "toolkit/windows/GuiFader_v2.hpp"

namespace palq::toolkit {
namespace {

// The member pointer names the SoundMaster clip to use when the window has none of its own.
// Without a SoundMaster there is no sound.
void PlayWindowSound(const AudioClip& own, AudioClip SoundMaster::* usual) {
    constexpr float kDelaySeconds = 0.2f;
    if (const Ref<SoundMaster> sound = SoundMaster::Instance) {
        sound->PlayClip(kDelaySeconds, own ? own : (*sound).*usual);
    }
}

} // namespace

Ref<PopUpsController> PopUpsController::CreateWindow(const Template& window) {
    return GuiController::Instance ? GuiController::Instance->ShowPopUp(window) : nullptr;
}

// The time counts from the window's creation, so it includes the opening animation.
void PopUpsController::CreateWindowAndClose(const Template& window, float closeTime) {
    if (const Ref<PopUpsController> made = CreateWindow(window); made && closeTime > 0) {
        made->CloseWindow(closeTime);
    }
}

// Call it before ShowWindow: a fader with neither background nor panel finishes within that call,
// and a callback added later would miss OpenEvent.
void PopUpsController::PopUpInit(WindowCallback openCallBack, WindowCallback closeCallBack) {
    OpenEvent.Add(std::move(openCallBack));
    CloseEvent.Add(std::move(closeCallBack));
}

void PopUpsController::ShowWindow(bool playSound) {
    if (std::exchange(open, true)) {
        return;
    }
    RefreshWindow();
    playOpen = playSound;
    if (playOpen) {
        PlayWindowSound(openClip, &SoundMaster::openWindow);
    }
    Object().Get<GuiFader_v2>()->FadeIn(0, {this, &PopUpsController::EndOpening});
}

void PopUpsController::CloseWindow(bool playSound) {
    if (std::exchange(close, true)) {
        return;
    }
    SetControlActivity(false);
    playClose = playSound;
    if (playClose) {
        PlayWindowSound(closeClip, &SoundMaster::closeWindow);
    }
    Object().Get<GuiFader_v2>()->FadeOut(0, {this, &PopUpsController::EndClosing});
}

void PopUpsController::CloseWindow(float delay, Callback<> completeCallBack) {
    // The delay runs under the GuiController's object, not the window's, so it can outlast the
    // window.
    const Ref<SceneObject> manager = GuiController::Instance ? &GuiController::Instance->Object() : nullptr;
    TweenExt::DelayAction(manager, delay, Unowned{[window = Ref(this), done = std::move(completeCallBack)] {
                              done();
                              // Tested after the callback, which may itself have removed the
                              // window.
                              if (window) {
                                  window->CloseWindow();
                              }
                          }});
}

void PopUpsController::SetControlActivity(bool activity) const {
    SetControlsUnder(Object(), activity);
}

void PopUpsController::SetTextString(const Ref<ui::Label>& label, std::string text) {
    if (label) {
        label->Text = std::move(text);
    }
}

void PopUpsController::SetImageSprite(const Ref<ui::Image>& image, Sprite sprite) {
    if (image) {
        image->Sprite = sprite;
    }
}

void PopUpsController::EndOpening() {
    // It may have been told to close on its way in.
    SetControlActivity(!close);
    visible = true;
    // What drives the game from outside, through a real window, waits for these before it taps the window or under it.
    Log::Debug("The window {} has opened", Object().Name());
    OpenEvent(*this);
}

void PopUpsController::EndClosing() {
    visible = false;
    Log::Debug("The window {} has closed", Object().Name());
    // Comes last, as a listener may have the window destroyed. By now IsVisible is false.
    CloseEvent(*this);
}

} // namespace palq::toolkit
