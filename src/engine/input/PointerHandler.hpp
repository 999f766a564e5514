#pragma once

#include "engine/input/Input.hpp"
#include "engine/scene/SceneObject.hpp"

namespace palq {

/// Positions and distances are in screen points.
struct PointerEvent {
    Vec2 position{};
    /// Of a drag: how far it went since the last event.
    Vec2 delta{};
    Vec2 pressPosition{};
    PointerButton button = PointerButton::Left;
    /// Whether a button is held.
    bool held = false;
    /// 2 for the second press of a double click, and so on.
    int clickCount = 0;
    /// Of a scroll: the wheel's steps.
    float wheel = 0;
    /// The object whose collider or widget is under the pointer; it may be a child of the handler's.
    Ref<SceneObject> hit;
};

/// Makes a component hear the pointer: `class Item : public Component, public PointerHandler`. The frontmost collider
/// or widget under the pointer is hit, and the events go to the live handlers of the nearest object, at or above it,
/// that has any.
class PointerHandler {
public:
    using Test = bool (PointerHandler::*)() const;

    /// Whether an object has a live handler, and one that passes the test if there is one.
    static bool IsOn(const SceneObject& object, Test test = nullptr);
    /// The nearest such object at or above `object`; empty when there is none.
    static Ref<SceneObject> Nearest(Ref<SceneObject> object, Test test = nullptr);

    /// Also while a button is held.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerLeave(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Goes to what was pressed, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Follows OnPointerUp when the pointer is over what was pressed.
    virtual void OnClick(const PointerEvent& /*event*/) {}
    /// Comes in place of OnPointerUp when something above, such as a scroll view, has taken the press for a drag.
    virtual void OnPointerCancel(const PointerEvent& /*event*/) {}

    /// Drags and scrolls pass by the handlers that do not take them, on their way up the tree.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

    virtual bool TakesScrolls() const { return false; }
    virtual void OnScroll(const PointerEvent& /*event*/) {}

    /// False while a tap would do nothing, as on a button that is switched off.
    virtual bool TakesTaps() const { return true; }
    /// Whether entering or leaving it with no button held may change what the game does or shows, as in the editor,
    /// so that such a move counts as the player's acting. Most handlers heed the pointer only once it is pressed.
    virtual bool ReadsHover() const { return false; }

protected:
    ~PointerHandler() = default;
};

} // namespace palq
