#pragma once

#include <string>

#include "engine/ui/Control.hpp"

namespace palq::ui {

class Label;

/// One line of text that the player types. A click gives it the keyboard; Return, Escape or a press elsewhere ends
/// that.
class TextField : public Control {
public:
    Ref<Label> Display;
    /// Blinks after the text; shares its parent with the display, which is aligned left.
    Ref<SceneObject> Caret;
    /// Shown while the field is empty and idle.
    Ref<SceneObject> Placeholder;
    /// In characters; 0 sets no limit.
    int MaxLength = 0;
    bool DigitsOnly = false;

    /// Called after every change that the player makes.
    CallbackList<const std::string&> Changed;
    /// Called on Return.
    CallbackList<const std::string&> Submitted;
    /// Called when the player is done with it, in whichever way.
    CallbackList<const std::string&> EditEnded;

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    void Focus();

private:
    void OnCreate() override { Show(); }
    void OnDisable() override { DropFocus(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnInteractableChanged() override { DropFocus(); }

    Routine Edit();
    void Type(std::string_view character);
    void EndEdit();
    bool HasFocus() const;
    void DropFocus();
    void Show();

    static inline Ref<TextField> focused;

    std::string text;
    RoutineHandle editing;
    std::int64_t pressedInFrame = -1;
};

} // namespace palq::ui
