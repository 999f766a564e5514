/*
 * Turns pointer presses into click events and keeps the look of the buttons in step with their
 * state. For the spin button, a press starts a routine that watches its length, and the release
 * picks a click or a long-press click. The spin and auto-spin buttons follow the auto mode of
 * SlotControls through an event that they join on start and leave on destruction. The other
 * components lock a button by player level, slide a menu panel and restyle a label.
 */
#include "slot/machine/controls/SlotButtons.hpp"

#include "engine/core/Log.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/tween/SimpleTween.hpp"
#include "toolkit/util/WidgetExtensions.hpp"

namespace palq::slot {
namespace {

const char* Spelled(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

using toolkit::ButtonExtensions;
using toolkit::TextExtension;

void SpinButtonBehavior::OnCreate() {
    spinButton = Object().Get<ui::Button>();
    sceneSpinButton = Object().Get<toolkit::SceneButton>();
}

void SpinButtonBehavior::OnStart() {
    if (slotControls) {
        slotControls->ChangeAutoSpinModeEvent.Add({this, &SpinButtonBehavior::FollowAutoMode});
    }
    // The event reports later changes, so the caption is set once here for the mode at the start.
    FollowAutoMode();
}

void SpinButtonBehavior::OnDestroy() {
    if (slotControls) {
        // The handler holds a pointer to this component, so it has to be removed before the
        // component is gone.
        slotControls->ChangeAutoSpinModeEvent.Remove({this, &SpinButtonBehavior::FollowAutoMode});
    }
}

// The ui::Button decides when both kinds are present. With neither, presses are accepted.
bool SpinButtonBehavior::IsInteractable() const {
    if (spinButton) {
        return spinButton->IsInteractable();
    }
    return sceneSpinButton ? sceneSpinButton->interactable : true;
}

void SpinButtonBehavior::SetInteractable(bool interactable) {
    if (spinButton) {
        spinButton->SetInteractable(interactable);
    }
    if (sceneSpinButton) {
        sceneSpinButton->interactable = interactable;
    }
}

void SpinButtonBehavior::SetSpinModeText(bool autoMode) const {
    SetCaption(autoMode ? autoSpinModeText : singleSpinModeText);
}

void SpinButtonBehavior::SetCaption(const std::string& text) const {
    TextExtension::SetText(autoText, text);
    TextExtension::SetText(autoTextMesh, text);
}

// Reads the ui::Label first and the text renderer just when there is no label.
std::string SpinButtonBehavior::Caption() const {
    if (autoText) {
        return autoText->Text;
    }
    return autoTextMesh ? autoTextMesh->Text : "";
}

void SpinButtonBehavior::FollowAutoMode() const {
    SetSpinModeText(slotControls && slotControls->Auto());
}

void SpinButtonBehavior::PointerDown() {
    // Cleared even when the button is off, so a long press left over from before can't turn a
    // later release into a long-press click.
    up = false;
    longPress = false;
    if (!IsInteractable()) {
        return;
    }
    PointerDownEvent();
    // Stops the routine of an earlier press, so one watcher runs at a time. The new one compares
    // against downTime, which is why that is set before it starts.
    watcher.Stop();
    downTime = Time::Now();
    watcher = StartRoutine(WatchLongPress());
}

Routine SpinButtonBehavior::WatchLongPress() {
    while (!up) {
        // Checked once a frame and strictly greater: a press at 10.0 counts as long on the first
        // frame after 12.0. The routine then ends, so the event comes once per press.
        if (Time::Now() - downTime > longPressTime) {
            longPress = true;
            if (slotControls && !slotControls->Auto() && slotControls->holdToAutoSpin) {
                // Just the caption changes here, not the mode. The release sets it again from the
                // actual mode.
                SetCaption(autoSpinModeText);
            }
            LongPointerDownEvent();
            co_return;
        }
        co_await EndOfFrame();
    }
}

void SpinButtonBehavior::PointerUp() {
    up = true;
    if (!IsInteractable()) {
        return;
    }
    watcher.Stop();
    // Reads and clears the flag in one step, before the listeners run.
    if (std::exchange(longPress, false)) {
        LongPressClickEvent();
    } else {
        ClickEvent();
    }
    // Comes after the events, so a mode switched by a listener shows in the caption.
    FollowAutoMode();
}

void SpinButtonBehavior::PointerExit() {
    // Also ends the watch loop when the button is off and the routine isn't stopped below.
    up = true;
    if (IsInteractable()) {
        watcher.Stop();
    }
}

void AutoSpinButtonBehavior::OnCreate() {
    autoSpinButton = Object().Get<ui::Button>();
    sceneAutoSpinButton = Object().Get<toolkit::SceneButton>();
}

void AutoSpinButtonBehavior::OnStart() {
    if (slotControls) {
        slotControls->ChangeAutoSpinModeEvent.Add({this, &AutoSpinButtonBehavior::SetPressed});
        autoMode = slotControls->Auto();
    }
    SetPressed(autoMode);
    Log::Debug("SetPressed(auto) {}", Spelled(autoMode));
}

void AutoSpinButtonBehavior::OnFrame() {
    if (slotControls && slotControls->Auto() != autoMode) {
        autoMode = slotControls->Auto();
    }
}

void AutoSpinButtonBehavior::OnDestroy() {
    if (slotControls) {
        slotControls->ChangeAutoSpinModeEvent.Remove({this, &AutoSpinButtonBehavior::SetPressed});
    }
}

bool AutoSpinButtonBehavior::IsInteractable() const {
    if (autoSpinButton) {
        return autoSpinButton->IsInteractable();
    }
    return sceneAutoSpinButton ? sceneAutoSpinButton->interactable : true;
}

void AutoSpinButtonBehavior::SetInteractable(bool interactable) {
    if (autoSpinButton) {
        autoSpinButton->SetInteractable(interactable);
    }
    if (sceneAutoSpinButton) {
        sceneAutoSpinButton->interactable = interactable;
    }
}

void AutoSpinButtonBehavior::SetPressed(bool pressed) const {
    if (pressed) {
        ButtonExtensions::SetPressed(autoSpinButton);
        if (sceneAutoSpinButton) {
            sceneAutoSpinButton->SetPressed();
        }
    } else {
        ButtonExtensions::Release(autoSpinButton);
        if (sceneAutoSpinButton) {
            sceneAutoSpinButton->Release();
        }
    }
}

void AutoSpinButtonBehavior::PointerUp() {
    up = true;
    if (!IsInteractable()) {
        return;
    }
    Log::Debug("{} Was up.{}", Object().Name(),
               slotControls ? fmt::format(" SpinMode: auto - {}", Spelled(slotControls->Auto())) : "");
    ClickEvent();
}

void LockButton::OnStart() {
    // Without a player the button counts as locked. For level 5, a player at level 4 is locked out
    // and one at level 5 is not.
    locked = !SlotPlayer::Instance || SlotPlayer::Instance->Level() < level;
    if (const Ref<ui::Button> button = Object().Get<ui::Button>()) {
        button->SetInteractable(!locked);
    }
    if (lockMark) {
        lockMark->SetActive(locked);
    }
}

// Both ends of the slide are fixed here, so moving either object later doesn't change where the
// panel goes.
void GameMenuButtonBeh::OnStart() {
    if (menuPanel) {
        startPos = menuPanel->Position();
    }
    if (endT) {
        endPos = endT->Position();
    }
    b = Object().Get<ui::Button>();
}

void GameMenuButtonBeh::Click() {
    constexpr float kSlideSeconds = 0.1f;
    if (!endT || !menuPanel) {
        return;
    }
    if (start) {
        ButtonExtensions::SetPressed(b);
    } else {
        ButtonExtensions::Release(b);
    }
    // Off during the slide, so a click can't start a second move halfway. The tween's callback
    // switches it on again.
    if (b) {
        b->SetInteractable(false);
    }
    toolkit::SimpleTween::Move(menuPanel, start ? startPos : endPos, start ? endPos : startPos, kSlideSeconds)
        .AddCompleteCallBack({this, [this] {
                                  if (b) {
                                      b->SetInteractable(true);
                                  }
                              }});
    // Flipped at once, not when the slide ends; the running tween has already been given its two
    // positions.
    start = !start;
}

void MenuButtonTransition::OnPointerDown(const PointerEvent& /*event*/) {
    Show(pressedFont, pressedFontMat);
}

void MenuButtonTransition::OnPointerUp(const PointerEvent& /*event*/) {
    Show(normalFont, normalFontMat);
}

void MenuButtonTransition::Show(FontWeight weight, Color outline) const {
    const Ref<ui::Button> button = Object().Get<ui::Button>();
    // The label keeps its style while the button is off or missing.
    if (button && button->IsInteractable() && buttonText) {
        buttonText->Style.weight = weight;
        buttonText->Style.outlineColor = outline;
    }
}

} // namespace palq::slot
