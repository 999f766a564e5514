/*
 * Connects the player's clicks, releases and presses to the Event of each hook. The hooks on
 * buttons and pointer triggers add a callback to the source's list in OnCreate and take it off
 * again in Raise, which calls nobody. The camera hook subscribes to nothing: it polls the input in
 * OnFrame and casts a ray from the pointer.
 */
#include "messaging/EventHooks.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/Collider.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerTrigger.hpp"

namespace palq {
namespace {

/// Has `list` call the hook's Event, and answers with the entry that does.
template <class Hook>
Callback<> Forward(CallbackList<>& list, Hook* hook) {
    // The caller keeps the returned entry for Remove, since this lambda cannot be named again the
    // way a member function can.
    const Callback<> entry{hook, [hook] { hook->Event(); }};
    list.Add(entry);
    return entry;
}

} // namespace

void ButtonClickEventHook::OnCreate() {
    Object().Get<ui::Button>()->Clicked.Add({this, &ButtonClickEventHook::OnClickEvent});
}

void ButtonClickEventHook::Raise() {
    Object().Get<ui::Button>()->Clicked.Remove({this, &ButtonClickEventHook::OnClickEvent});
}

template <class Clickable>
void ClickEventHook<Clickable>::OnCreate() {
    if (Target) {
        onClickDelegate = Forward(Target->Clicked, this);
    }
}

template <class Clickable>
void ClickEventHook<Clickable>::Raise() {
    if (Target) {
        Target->Clicked.Remove(onClickDelegate);
    }
}

// The template's bodies are visible only in this source file, so each Clickable declared extern in
// the header must be instantiated here.
template class ClickEventHook<ui::Button>;
template class ClickEventHook<ui::PointerTrigger>;

void UIEventTriggerEventHook::OnCreate() {
    if (Target && Hook == UIEventTriggerEvent::Click) {
        onClickDelegate = Forward(Target->Clicked, this);
    } else if (Target && Hook == UIEventTriggerEvent::Release) {
        onReleaseDelegate = Forward(Target->Released, this);
    }
}

void UIEventTriggerEventHook::Raise() {
    if (Target) {
        // OnCreate fills at most one of the two entries, depending on Hook; the other is still a
        // default Callback.
        Target->Clicked.Remove(onClickDelegate);
        Target->Released.Remove(onReleaseDelegate);
    }
}

void CameraInputEventHook::OnFrame() {
    if (!Input::WentDown(PointerButton::Left)) {
        return;
    }
    if (const Ref<Collider> hit = Collider::Raycast(*Camera, Input::PointerPosition())) {
        Log::Debug("CameraInputEventHook: hit name is {}", hit->Object().Name());
        Event(hit->Object().Name());
    }
}

} // namespace palq
