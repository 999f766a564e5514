#pragma once

#include <vector>

#include "engine/input/PointerHandler.hpp"
#include "toolkit/touch/TouchPadMessageTarget.hpp"

namespace palq::toolkit {

/// What the two touch pads share: it follows one press at a time, and tells the targets on the colliders that the
/// press meets.
class TouchDispatcher : public Component {
public:
    /// Whatever is hit.
    TouchEvent ScreenPointerDownEvent;
    TouchEvent ScreenDragEvent;
    TouchEvent ScreenPointerUpEvent;
    bool onlyTopCollider = true;

    bool IsTouched() const { return touched; }
    bool IsActive() const { return active; }
    /// While it is off, presses are followed but nobody is told.
    void SetTouchActivity(bool activity) { active = activity; }
    /// 10 for the mouse, and -1 between presses.
    int PointerID() const { return pointerID; }

    Vec2 ScreenTouchPos() const { return screenTouchPos; }
    Vec2 ScreenDragDirection() const { return screenTouchPos - oldPosition; }
    Vec3 WorldTouchPos() const { return GetWorldTouchPos(); }
    Vec3 GetWorldTouchPos() const;

protected:
    using Colliders = std::vector<Ref<Collider>>;
    using Message = void (TouchPadMessageTarget::*)(const TouchPadEventArgs&) const;

    /// Whether the press began while it was active, and it still is.
    bool IsDispatching() const { return touched && active && pointerID != kNoPointer; }

    void Press(Vec2 position);
    /// Reads the pointer into the event's data.
    void Track(Vec2 position, TouchPhase phase);
    void Send(const Colliders& colliders, Message message) const;
    /// Tells those that the pointer has left, stayed on and come to since the reading before.
    void SendDrag();
    /// Says whether anybody was told.
    bool Release(Vec2 position);
    /// Settles a press that ended while it was switched off.
    void Rest();

    TouchPadEventArgs tpea;
    Colliders hitList;

private:
    static constexpr int kNoPointer = -1;
    static constexpr int kMouse = 10;

    void Send(const Ref<Collider>& collider, Message message) const;
    bool WasHit(const Ref<Collider>& collider) const;

    bool touched = false;
    bool active = true;
    int pointerID = kNoPointer;
    Vec2 screenTouchPos{};
    Vec2 oldPosition{};
    std::vector<Ref<TouchPadMessageTarget>> pressedTargets;
};

/// The touch pad that reads the mouse itself, all over the screen.
class TouchPadS : public TouchDispatcher {
public:
    static inline Ref<TouchPadS> Instance;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool dragBeginSended = false;
};

/// The touch pad that hears the pointer through the widget on its object.
class TouchPad : public TouchDispatcher, public PointerHandler {
public:
    static inline Ref<TouchPad> Instance;

private:
    void OnCreate() override;

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerLeave(const PointerEvent& event) override;
};

} // namespace palq::toolkit
