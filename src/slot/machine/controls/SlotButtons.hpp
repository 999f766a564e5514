#pragma once

#include <string>

#include "engine/input/PointerHandler.hpp"
#include "engine/text/TextRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "toolkit/touch/SceneButton.hpp"

namespace palq::slot {

class SlotControls;

/// Turns presses of the spin button into a click, or a long-press click after two seconds, and shows whether auto
/// mode is on. It goes beside a ui::Button or a SceneButton; a scene gives it the controls and the caption labels.
class SpinButtonBehavior : public Component, public PointerHandler {
public:
    Ref<ui::Label> autoText;
    Ref<TextRenderer> autoTextMesh;
    Ref<SlotControls> slotControls;
    std::string autoSpinModeText = "AUTO";
    std::string singleSpinModeText = "Hold for AutoSpin";
    std::string manualStopModeText = "STOP";
    static constexpr float longPressTime = 2;

    CallbackList<> ClickEvent;
    CallbackList<> LongPressClickEvent;
    CallbackList<> PointerDownEvent;
    CallbackList<> LongPointerDownEvent;

    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    void SetSpinModeText(bool autoMode) const;
    std::string Caption() const;

    void PointerDown();
    void PointerUp();
    void PointerExit();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& /*event*/) override { PointerDown(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { PointerUp(); }
    void OnPointerLeave(const PointerEvent& /*event*/) override { PointerExit(); }
    void SetCaption(const std::string& text) const;
    void FollowAutoMode() const;
    Routine WatchLongPress();

    Ref<ui::Button> spinButton;
    Ref<toolkit::SceneButton> sceneSpinButton;
    RoutineHandle watcher;
    float downTime = 0;
    bool up = true;
    bool longPress = false;
};

/// Turns presses of the auto-spin button into a click, and shows it pressed while auto mode is on. It goes beside a
/// ui::Button or a SceneButton; a scene gives it the controls.
class AutoSpinButtonBehavior : public Component, public PointerHandler {
public:
    Ref<SlotControls> slotControls;
    CallbackList<> ClickEvent;

    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    void SetPressed(bool pressed) const;

    void PointerDown() { up = false; }
    void PointerUp();
    void PointerExit() { up = true; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& /*event*/) override { PointerDown(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { PointerUp(); }
    void OnPointerLeave(const PointerEvent& /*event*/) override { PointerExit(); }

    Ref<ui::Button> autoSpinButton;
    Ref<toolkit::SceneButton> sceneAutoSpinButton;
    bool up = true;
    bool autoMode = false;
};

/// Keeps the ui::Button on its object off below a player level, as the level stood when the scene began, and shows
/// its mark while it does.
class LockButton : public Component {
public:
    int level = 0;
    Ref<SceneObject> lockMark;

    /// Menus that switch their buttons on leave a locked one off.
    bool Locked() const { return locked; }

private:
    void OnStart() override;

    bool locked = false;
};

/// Slides a menu panel out to a mark and back, in turn, on each click of the ui::Button on its object.
class GameMenuButtonBeh : public Component {
public:
    Ref<SceneObject> menuPanel;
    /// Where the panel is shown.
    Ref<SceneObject> endT;

    void Click();

private:
    void OnStart() override;

    Ref<ui::Button> b;
    Vec3 startPos{};
    Vec3 endPos{};
    bool start = true;
};

/// Gives a button's label another weight and outline while the ui::Button on its object is held.
class MenuButtonTransition : public Component, public PointerHandler {
public:
    FontWeight normalFont = FontWeight::Bold;
    FontWeight pressedFont = FontWeight::ExtraBold;
    Color normalFontMat = Color::Hex(0x77400f);
    Color pressedFontMat = Color::Hex(0x77400f);
    Ref<ui::Label> buttonText;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Show(FontWeight weight, Color outline) const;
};

} // namespace palq::slot
