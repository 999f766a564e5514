#pragma once

#include <string>

#include "engine/core/Enum.hpp"
#include "engine/scene/Component.hpp"

/// Components that turn what the player does into a callback list, which a scene usually wires to an event.
namespace palq {

class Camera;

namespace ui {
class Button;
class PointerTrigger;
} // namespace ui

PALQ_ENUM(UIEventTriggerEvent, Click, Release);

/// Passes on the clicks of the button on its own object.
class ButtonClickEventHook : public Component {
public:
    CallbackList<> Event;

    /// Detaches the hook.
    void Raise();
    void OnClickEvent() { Event(); }

private:
    void OnCreate() override;
};

/// Passes on the clicks of its target, if it has one.
template <class Clickable>
class ClickEventHook : public Component {
public:
    Ref<Clickable> Target;
    CallbackList<> Event;

    /// Detaches the hook.
    void Raise();
    void OnClickEvent() {}

private:
    void OnCreate() override;

    Callback<> onClickDelegate;
};

extern template class ClickEventHook<ui::Button>;
extern template class ClickEventHook<ui::PointerTrigger>;

class UIButtonClickEventHook : public ClickEventHook<ui::Button> {};
class UIEventTriggerClickEventHook : public ClickEventHook<ui::PointerTrigger> {};

/// Passes on either the clicks or the releases of its target, if it has one.
class UIEventTriggerEventHook : public Component {
public:
    Ref<ui::PointerTrigger> Target;
    UIEventTriggerEvent Hook{};
    CallbackList<> Event;

    /// Detaches the hook.
    void Raise();
    void OnClickEvent() {}

private:
    void OnCreate() override;

    Callback<> onClickDelegate;
    Callback<> onReleaseDelegate;
};

/// Passes on a call that the scene wires to Raise.
class EngineEventHook : public Component {
public:
    Ref<SceneObject> Target;
    CallbackList<> Event;

    void Raise() { Event(); }
};

/// Passes on the name of the object whose collider is pressed.
class CameraInputEventHook : public Component {
public:
    Ref<palq::Camera> Camera;
    CallbackList<std::string> Event;

private:
    void OnFrame() override;
};

} // namespace palq
