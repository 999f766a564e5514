#pragma once

#include "engine/input/PointerHandler.hpp"
#include "engine/scene/Component.hpp"

namespace palq::ui {

/// Turns the pointer's events, of any button, into callback lists that a scene can wire.
class PointerTrigger : public Component, public PointerHandler {
public:
    /// The same click as ClickedWith, for receivers that share a list type with a button; left button only.
    CallbackList<> Clicked;
    /// Likewise for ReleasedWith.
    CallbackList<> Released;

    CallbackList<const PointerEvent&> ClickedWith;
    CallbackList<const PointerEvent&> Pressed;
    CallbackList<const PointerEvent&> ReleasedWith;
    CallbackList<const PointerEvent&> Entered;
    CallbackList<const PointerEvent&> Left;
    /// While these three are empty, drags pass on to a scroll view above.
    CallbackList<const PointerEvent&> DragBegun;
    CallbackList<const PointerEvent&> Dragged;
    CallbackList<const PointerEvent&> DragEnded;

private:
    void OnPointerEnter(const PointerEvent& event) override { Entered(event); }
    void OnPointerLeave(const PointerEvent& event) override { Left(event); }
    void OnPointerDown(const PointerEvent& event) override { Pressed(event); }
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    bool TakesDrags() const override { return !DragBegun.IsEmpty() || !Dragged.IsEmpty() || !DragEnded.IsEmpty(); }
    void OnDragBegin(const PointerEvent& event) override { DragBegun(event); }
    void OnDrag(const PointerEvent& event) override { Dragged(event); }
    void OnDragEnd(const PointerEvent& event) override { DragEnded(event); }

    bool ReadsHover() const override { return !Entered.IsEmpty() || !Left.IsEmpty(); }
};

} // namespace palq::ui
