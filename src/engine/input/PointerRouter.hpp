#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/input/PointerHandler.hpp"

namespace palq {

/// Turns the pointer's moves, presses and releases into calls of PointerHandlers. Only Input uses it.
class PointerRouter {
public:
    Vec2 Position() const { return position; }
    bool IsHeld(PointerButton button) const { return presses[ToInt(button)].has_value(); }
    /// Whether a move of the pointer may now be heard: a button is held, or what it is over reads hover.
    bool HearsMoves() const;

    void MoveTo(Vec2 point);
    void Press(Vec2 point, PointerButton button);
    void Release(PointerButton button);
    void Scroll(float steps);
    /// Hands the game what it missed while it was paused, once it no longer is.
    void CatchUp();

private:
    using Message = void (PointerHandler::*)(const PointerEvent&);

    struct Hold {
        Ref<SceneObject> target;
        Ref<SceneObject> hit;
        Vec2 origin{};
        int clickCount = 1;
        /// It has gone too far to be a tap, had anything taken it for a drag.
        bool travelled = false;
        Ref<SceneObject> dragged;
    };

    struct LastPress {
        Ref<SceneObject> hit;
        PointerButton button;
        Moment moment;
        int clickCount;
    };

    struct Missed {
        Ref<SceneObject> target;
        Message message;
        PointerEvent event;
    };

    void StepTo(Vec2 point);
    void FollowHover();
    void FollowDrag(Hold& hold, Vec2 delta);
    int CountClick(PointerButton button);
    PointerEvent EventOf(PointerButton button) const;
    PointerEvent HoverEvent() const;
    void Send(const Ref<SceneObject>& target, Message message, const PointerEvent& event);

    /// Off the screen until the first event.
    Vec2 position{-1, -1};
    Ref<SceneObject> hit;
    Ref<SceneObject> hovered;
    std::array<std::optional<Hold>, 3> presses;
    std::optional<LastPress> lastPress;
    std::vector<Missed> missed;
};

} // namespace palq
